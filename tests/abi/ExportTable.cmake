# The DLL's export table equals the checked-in list of decorated names, both
# ways, and exports nothing that the runtime-support libraries define; with
# SAME_AS, it also equals that DLL's table (the other variant's), both ways,
# it imports from each host DLL the same names as that DLL does, so that
# neither variant needs more of the host than the other (their runtime
# imports differ by the runtime: ImportTable.cmake checks each), and it holds
# resources of the same types (a manifest in both or in neither).
#
#   cmake -DLIBRARY=<dll> -DEXPORTS=<list> -DRUNTIME=<libs, |-separated>
#         [-DSAME_AS=<dll> -DHOST_LIBRARIES=<names, |-separated>]
#         -DREADOBJ=<llvm-readobj> -DNM=<llvm-nm> -DUNDNAME=<llvm-undname>
#         -P ExportTable.cmake
cmake_minimum_required(VERSION 3.20)

set(SCRIPT ExportTable)
include(${CMAKE_CURRENT_LIST_DIR}/../support/ScriptKit.cmake)
require(LIBRARY EXPORTS RUNTIME READOBJ NM UNDNAME)

read_list(expected ${EXPORTS})
# The names of a DLL's export table.
function(exports_of out dll)
    run(text ${READOBJ} --coff-exports ${dll})
    lines_of(lines "${text}")
    set(names)
    foreach(line IN LISTS lines)
        if(line MATCHES "^ +Name: (.+)$")
            list(APPEND names "${CMAKE_MATCH_1}")
        endif()
    endforeach()
    set(${out} "${names}" PARENT_SCOPE)
endfunction()
exports_of(exported ${LIBRARY})
if(NOT exported)
    fail("${LIBRARY}: no exports found")
endif()

# The types of a DLL's resources (VERSIONINFO, MANIFEST, ...).
function(resource_types_of out dll)
    run(text ${READOBJ} --coff-resources ${dll})
    string(REGEX MATCHALL "\n  Type: [^ \n]+" types "${text}")
    list(TRANSFORM types REPLACE "^\n  Type: " "")
    set(${out} "${types}" PARENT_SCOPE)
endfunction()

compare_lists(expected exported "missing export" "extra export")
if(SAME_AS)
    get_filename_component(other ${SAME_AS} NAME)
    exports_of(other_exports ${SAME_AS})
    compare_lists(other_exports exported "not exported, unlike ${other}" "exported, unlike ${other}")
    host_imports_of(imported ${LIBRARY})
    host_imports_of(other_imports ${SAME_AS})
    foreach(lib IN LISTS host_libraries)
        compare_lists(other_imports_${lib} imported_${lib}
            "not imported from ${lib}.dll, unlike ${other}" "imported from ${lib}.dll, unlike ${other}")
    endforeach()
    resource_types_of(resources ${LIBRARY})
    resource_types_of(other_resources ${SAME_AS})
    compare_lists(other_resources resources "no resource, unlike ${other}" "a resource, unlike ${other}")
endif()

# What the runtime-support libraries define, as an export would name it: a C
# name loses the leading underscore and a __stdcall one its @N.
string(REPLACE "|" ";" RUNTIME "${RUNTIME}")
foreach(lib IN LISTS RUNTIME)
    run(text ${NM} --defined-only --extern-only --no-sort ${lib})
    lines_of(lines "${text}")
    foreach(line IN LISTS lines)
        if(NOT line MATCHES "^[0-9a-fA-F]+ [A-Za-z] (.+)$")
            continue()
        endif()
        set(symbol "${CMAKE_MATCH_1}")
        set(name "${symbol}")
        if(name MATCHES "^_([^?].*)$")
            string(REGEX REPLACE "@[0-9]+$" "" name "${CMAKE_MATCH_1}")
        endif()
        if(name IN_LIST exported)
            shown(name "${name}")
            get_filename_component(from ${lib} NAME)
            fail("exports ${name}, which the runtime support (${from}) defines")
        endif()
    endforeach()
endforeach()

finish(${LIBRARY} "export table mismatches")
list(LENGTH exported count)
if(SAME_AS)
    message(STATUS "${LIBRARY}: ${count} exports as listed and as ${other}'s, none of the runtime support; its host imports and resource types as ${other}'s")
else()
    message(STATUS "${LIBRARY}: ${count} exports as listed, none of the runtime support")
endif()

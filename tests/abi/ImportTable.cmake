# The DLL imports from the host DLLs only names that host/ declares (the
# checked-in list, one section per host library), and from nothing else but
# the runtime DLLs allowed.
#
#   cmake -DLIBRARY=<dll> -DHOST=<list> -DHOST_LIBRARIES=<names, |-separated>
#         -DRUNTIME_DLLS=<names, |-separated> -DREADOBJ=<llvm-readobj>
#         -DUNDNAME=<llvm-undname> -P ImportTable.cmake
cmake_minimum_required(VERSION 3.20)

set(SCRIPT ImportTable)
include(${CMAKE_CURRENT_LIST_DIR}/../support/ScriptKit.cmake)
require(LIBRARY HOST HOST_LIBRARIES RUNTIME_DLLS READOBJ UNDNAME)

read_list(host ${HOST})
string(REPLACE "|" ";" RUNTIME_DLLS "${RUNTIME_DLLS}")
string(TOLOWER "${RUNTIME_DLLS}" runtime_dlls)

run(text ${READOBJ} --coff-imports ${LIBRARY})
lines_of(lines "${text}")
set(lib)
set(seen_host FALSE)
foreach(line IN LISTS lines)
    if(line MATCHES "^ +Name: (.+)$")
        set(dll "${CMAKE_MATCH_1}")
        host_library_of(lib "${dll}")
        string(TOLOWER "${dll}" lower)
        if(NOT lib AND NOT lower IN_LIST runtime_dlls)
            fail("imports from ${dll}, which is neither a host library nor one of ${RUNTIME_DLLS}")
        endif()
    elseif(lib AND line MATCHES "^ +Symbol: (.+) \\([0-9]+\\)$")
        set(name "${CMAKE_MATCH_1}")
        set(seen_host TRUE)
        if(NOT name IN_LIST host_${lib})
            shown(name "${name}")
            fail("imports ${name} from ${lib}.dll, which host/${lib}.h does not declare")
        endif()
    endif()
endforeach()
if(NOT seen_host)
    fail("${LIBRARY}: no imports from the host found")
endif()

finish(${LIBRARY} "import table mismatches")
message(STATUS "${LIBRARY}: imports only declared host names and ${RUNTIME_DLLS}")

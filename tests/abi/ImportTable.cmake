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

host_imports_of(imports ${LIBRARY})
set(seen_host FALSE)
foreach(lib IN LISTS host_libraries)
    foreach(name IN LISTS imports_${lib})
        set(seen_host TRUE)
        if(NOT name IN_LIST host_${lib})
            shown(name "${name}")
            fail("imports ${name} from ${lib}.dll, which host/${lib}.h does not declare")
        endif()
    endforeach()
endforeach()
imported_dlls(dlls ${LIBRARY})
foreach(dll IN LISTS dlls)
    host_library_of(lib "${dll}")
    string(TOLOWER "${dll}" lower)
    if(NOT lib AND NOT lower IN_LIST runtime_dlls)
        fail("imports from ${dll}, which is neither a host library nor one of ${RUNTIME_DLLS}")
    endif()
endforeach()
if(NOT seen_host)
    fail("${LIBRARY}: no imports from the host found")
endif()

finish(${LIBRARY} "import table mismatches")
message(STATUS "${LIBRARY}: imports only declared host names and ${RUNTIME_DLLS}")

# The version header and the public header make one promise about versions:
# each holds every phrase, whatever the comment leaders and line breaks.
#
#   cmake -DPUBLIC_HEADER=<VOKTParasolid.h> -DVERSION_HEADER=<VOKTParasolidVersion.h.in>
#         -DPHRASES=<phrase|phrase...> -P VersionPromise.cmake
cmake_minimum_required(VERSION 3.20)

set(SCRIPT VersionPromise)
include(${CMAKE_CURRENT_LIST_DIR}/../support/ScriptKit.cmake)
require(PUBLIC_HEADER VERSION_HEADER PHRASES)

string(REPLACE "|" ";" phrases "${PHRASES}")
foreach(header IN ITEMS ${PUBLIC_HEADER} ${VERSION_HEADER})
    file(READ ${header} text)
    string(REGEX REPLACE "\n[ \t]*(/+|\\*)" " " text "${text}")
    string(REGEX REPLACE "[ \t\n]+" " " text "${text}")
    get_filename_component(name ${header} NAME)
    foreach(phrase IN LISTS phrases)
        string(FIND "${text}" "${phrase}" at)
        if(at EQUAL -1)
            fail("${name} does not say: ${phrase}")
        endif()
    endforeach()
endforeach()
finish("${SCRIPT}" "phrases of the promise missing")
message("${SCRIPT}: both headers make the same promise")

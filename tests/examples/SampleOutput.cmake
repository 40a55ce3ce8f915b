# The sample client prints on this target the lines of sample_client.txt,
# the same on every target, each address written there as <address>.
#
#   cmake -DPROGRAM=<sample_client> [-DEMULATOR=<launcher>] -DEXPECTED=<sample_client.txt>
#         -P SampleOutput.cmake
cmake_minimum_required(VERSION 3.20)

set(SCRIPT SampleOutput)
include(${CMAKE_CURRENT_LIST_DIR}/../support/ScriptKit.cmake)
require(PROGRAM EXPECTED)

run(text ${EMULATOR} ${PROGRAM})
string(REPLACE "\r" "" text "${text}")
string(REGEX REPLACE " at (0x)?[0-9A-Fa-f]+" " at <address>" text "${text}")
file(READ ${EXPECTED} expected)
lines_of(printed "${text}")
lines_of(expected "${expected}")
list(LENGTH expected count)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
    list(GET expected ${i} want)
    list(LENGTH printed have)
    set(got "(nothing)")
    if(i LESS have)
        list(GET printed ${i} got)
    endif()
    if(NOT got STREQUAL want)
        math(EXPR line "${i} + 1")
        fail("line ${line}: printed '${got}', sample_client.txt has '${want}'")
    endif()
endforeach()
list(LENGTH printed have)
if(have GREATER count)
    fail("printed ${have} lines, sample_client.txt has ${count}")
endif()
finish(${PROGRAM} "lines unlike sample_client.txt")
message(STATUS "${PROGRAM}: the lines of sample_client.txt")

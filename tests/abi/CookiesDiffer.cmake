# Runs a program twice and checks that it ends with 0 both times and that its
# output differs between the two runs: the stack cookies that it prints come
# from a new seeding in each process.
#
#   cmake -DPROGRAM=<program, |-separated with its launcher and arguments> -P CookiesDiffer.cmake
cmake_minimum_required(VERSION 3.20)

set(SCRIPT CookiesDiffer)
include(${CMAKE_CURRENT_LIST_DIR}/../support/ScriptKit.cmake)
require(PROGRAM)

string(REPLACE "|" ";" PROGRAM "${PROGRAM}")
run(first ${PROGRAM})
run(second ${PROGRAM})
message(STATUS "first run:\n${first}second run:\n${second}")
string(REGEX MATCHALL "[0-9A-F]+ [0-9A-F]+" first_cookies "${first}")
string(REGEX MATCHALL "[0-9A-F]+ [0-9A-F]+" second_cookies "${second}")
list(LENGTH first_cookies count)
if(NOT count EQUAL 2)
    message(FATAL_ERROR "${SCRIPT}: expected two cookies, the program's and its DLL's, in:\n${first}")
endif()
foreach(i 0 1)
    list(GET first_cookies ${i} a)
    list(GET second_cookies ${i} b)
    if(a STREQUAL b)
        fail("module ${i}: the same cookie in two processes: ${a}")
    endif()
endforeach()
finish("${PROGRAM}" "cookies the same in two runs")

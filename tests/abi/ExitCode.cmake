# Runs a program and checks the exit code it ends with: for a program that
# must end in one particular way (a fast-fail), where CTest tells only zero
# from non-zero.
#
#   cmake -DPROGRAM=<program, |-separated with its launcher and arguments> -DCODE=<n> -P ExitCode.cmake
cmake_minimum_required(VERSION 3.20)

set(SCRIPT ExitCode)
include(${CMAKE_CURRENT_LIST_DIR}/../support/ScriptKit.cmake)
require(PROGRAM CODE)

string(REPLACE "|" ";" PROGRAM "${PROGRAM}")
execute_process(COMMAND ${PROGRAM} RESULT_VARIABLE rc)
if(NOT rc STREQUAL "${CODE}")
    string(REPLACE ";" " " shown "${PROGRAM}")
    message(FATAL_ERROR "${SCRIPT}: '${shown}' ended with ${rc}, not ${CODE}")
endif()
message(STATUS "${PROGRAM}: ended with ${rc}")

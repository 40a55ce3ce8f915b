# Runs a program and checks the exit code it ends with: for a program that
# must end in one particular way (a fast-fail, a chosen code), where CTest
# tells only zero from non-zero. OUTPUT, when given, is a regular expression
# that the program's whole standard output must match.
#
#   cmake -DPROGRAM=<program, |-separated with its launcher and arguments> -DCODE=<n> [-DOUTPUT=<regex>] -P ExitCode.cmake
cmake_minimum_required(VERSION 3.20)

set(SCRIPT ExitCode)
include(${CMAKE_CURRENT_LIST_DIR}/../support/ScriptKit.cmake)
require(PROGRAM CODE)

string(REPLACE "|" ";" PROGRAM "${PROGRAM}")
execute_process(COMMAND ${PROGRAM} RESULT_VARIABLE rc OUTPUT_VARIABLE out)
# Text-mode streams of the Microsoft runtime end their lines with CR LF.
string(REPLACE "\r" "" out "${out}")
string(REPLACE ";" " " shown "${PROGRAM}")
if(NOT rc STREQUAL "${CODE}")
    message(FATAL_ERROR "${SCRIPT}: '${shown}' ended with ${rc}, not ${CODE}; its output:\n${out}")
endif()
if(DEFINED OUTPUT AND NOT out MATCHES "^${OUTPUT}$")
    message(FATAL_ERROR "${SCRIPT}: the output of '${shown}' is not as expected:\n${out}")
endif()
message(STATUS "${shown}: ended with ${rc}")

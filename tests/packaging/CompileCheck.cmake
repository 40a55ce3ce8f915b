# Compiles one case of a source file as a client would and checks the
# outcome: EXPECT "fails" with a diagnostic matching DIAGNOSTIC, or
# "compiles" clean.
#
#   cmake -DCOMPILER=<c++> -DSTANDARD=<11|17> -DSOURCE=<file> -DCASE=<macro>
#         -DINCLUDES=<dir|dir> -DEXPECT=fails|compiles [-DDIAGNOSTIC=<regex>]
#         -P CompileCheck.cmake
cmake_minimum_required(VERSION 3.20)

set(SCRIPT CompileCheck)
include(${CMAKE_CURRENT_LIST_DIR}/ScriptSteps.cmake)
require(COMPILER STANDARD SOURCE CASE INCLUDES EXPECT)

string(REPLACE "|" ";" INCLUDES "${INCLUDES}")
list(TRANSFORM INCLUDES PREPEND -I)
execute_process(
    COMMAND ${COMPILER} -std=c++${STANDARD} -fsyntax-only -Wall -Wextra -Wpedantic -Werror
        -D${CASE} ${INCLUDES} ${SOURCE}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)

if(EXPECT STREQUAL "compiles")
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "CompileCheck: ${CASE} (C++${STANDARD}) should compile:\n${out}${err}")
    endif()
elseif(rc EQUAL 0)
    message(FATAL_ERROR "CompileCheck: ${CASE} (C++${STANDARD}) compiled; it should fail")
elseif(NOT "${out}${err}" MATCHES "${DIAGNOSTIC}")
    message(FATAL_ERROR "CompileCheck: ${CASE} (C++${STANDARD}) failed, but not with '${DIAGNOSTIC}':\n${out}${err}")
endif()

# Compiles one case of a source file as a client would and checks the
# outcome: EXPECT "fails" with a diagnostic matching DIAGNOSTIC, or
# "compiles" clean.
#
#   cmake -DCOMPILER=<c++> [-DCOMPILER_STYLE=gnu|msvc] -DSTANDARD=<11|17>
#         -DSOURCE=<file> -DCASE=<macro> -DINCLUDES=<dir|dir> -DEXPECT=fails|compiles
#         [-DDIAGNOSTIC=<regex>] -P CompileCheck.cmake
#
# msvc: clang-cl, with the options of the Microsoft toolchain's command line;
# its /std starts at C++14, so the standard goes to the compiler beneath it.
cmake_minimum_required(VERSION 3.20)

set(SCRIPT CompileCheck)
include(${CMAKE_CURRENT_LIST_DIR}/../support/ScriptKit.cmake)
require(COMPILER STANDARD SOURCE CASE INCLUDES EXPECT)

string(REPLACE "|" ";" INCLUDES "${INCLUDES}")
list(TRANSFORM INCLUDES PREPEND -I)
# The source follows "--" for clang-cl, which reads a path like /work/... as an option.
if(COMPILER_STYLE STREQUAL "msvc")
    set(flags --target=i686-pc-windows-msvc /clang:-std=c++${STANDARD} /Zs /W4 /WX)
    set(source -- ${SOURCE})
else()
    set(flags -std=c++${STANDARD} -fsyntax-only -Wall -Wextra -Wpedantic -Werror)
    set(source ${SOURCE})
endif()
execute_process(
    COMMAND ${COMPILER} ${flags} -D${CASE} ${INCLUDES} ${source}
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

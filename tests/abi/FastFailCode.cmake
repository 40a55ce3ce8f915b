# The cookie check's fast-fail carries the code FAST_FAIL_STACK_COOKIE_CHECK_FAILURE
# (2): Windows reports it with STATUS_STACK_BUFFER_OVERRUN, wine passes on only
# the status, so the code is read from the instructions of
# __security_check_cookie in the module (the fast-fail is `int 0x29` with the
# code in ecx).
#
#   cmake -DMODULE=<image> -DMAP=<its link map> -DCODE=<n> -DOBJDUMP=<llvm-objdump> -P FastFailCode.cmake
cmake_minimum_required(VERSION 3.20)

set(SCRIPT FastFailCode)
include(${CMAKE_CURRENT_LIST_DIR}/../support/ScriptKit.cmake)
require(MODULE MAP CODE OBJDUMP)

file(STRINGS ${MAP} entry REGEX "@__security_check_cookie@4 ")
if(NOT entry MATCHES "@__security_check_cookie@4 +([0-9a-fA-F]+)")
    message(FATAL_ERROR "${SCRIPT}: ${MAP} has no __security_check_cookie")
endif()
math(EXPR start "0x${CMAKE_MATCH_1}" OUTPUT_FORMAT HEXADECIMAL)
math(EXPR stop "${start} + 0x80" OUTPUT_FORMAT HEXADECIMAL)
run(text ${OBJDUMP} -d --no-show-raw-insn --start-address=${start} --stop-address=${stop} ${MODULE})
math(EXPR code "${CODE}" OUTPUT_FORMAT HEXADECIMAL)
if(NOT text MATCHES "movl[ \t]+\\$${code}, %ecx\n[^\n]*int[ \t]+\\$0x29")
    fail("no fast-fail with code ${CODE} in __security_check_cookie:\n${text}")
endif()
finish(${MODULE} "wrong fast-fail code")
message(STATUS "${MODULE}: __security_check_cookie fast-fails with code ${CODE}")

# Shared by the check scripts (cmake -P) of tests/packaging, tests/abi,
# tests/reference, tests/threads and tests/examples (the sample's lines); each sets SCRIPT to its
# name first, for the messages.
#
# require(<var>...): stops when one of the variables is not set.
# step(<command>...): runs a command, stops when it fails.
# run(<out> <command>...): runs a command for its output, stops when it fails.
# fail(<text>): reports a mismatch and counts it.
# finish(<subject> <what>): stops with "<subject>: <count> <what>" if fail()
#   counted any.
# compare_lists(<expected> <actual> <missing> <extra>): fail()s for each entry
#   of one list the other lacks, as "<missing>: name" or "<extra>: name".
# host_library_of(<out> <dll>): which of host_libraries (below) a DLL is.
#
# A CMakeLists.txt that includes this file for broken_input_test() (below)
# gets the functions alone.
cmake_minimum_required(VERSION 3.20)

if(CMAKE_SCRIPT_MODE_FILE)
    set(failures 0)
endif()
# The host libraries, as their DLLs and host/ headers are named: the build's
# VOKTP_HOST_LIBRARIES, which a script that needs them gets as
# -DHOST_LIBRARIES=<names, |-separated> and a CMakeLists.txt sees itself.
if(DEFINED HOST_LIBRARIES)
    string(REPLACE "|" ";" host_libraries "${HOST_LIBRARIES}")
else()
    set(host_libraries ${VOKTP_HOST_LIBRARIES})
endif()

function(require)
    foreach(var ${ARGN})
        if(NOT DEFINED ${var})
            message(FATAL_ERROR "${SCRIPT}: ${var} is not set")
        endif()
    endforeach()
endfunction()

function(step)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        string(REPLACE ";" " " shown "${ARGN}")
        message(FATAL_ERROR "${SCRIPT}: '${shown}' failed (${rc})")
    endif()
endfunction()

function(run out)
    execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE text RESULT_VARIABLE rc ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${SCRIPT}: '${ARGN}' failed (${rc}): ${err}")
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Called from the script's top level, where the count lives.
function(fail text)
    string(REPLACE "<:" "[" text "${text}")
    string(REPLACE ":>" "]" text "${text}")
    message("  ${text}")
    math(EXPR n "${failures} + 1")
    set(failures ${n} PARENT_SCOPE)
endfunction()

# Both ways, each name shown (below); called from the script's top level.
# The parameters' names are odd so that they hide no list of the caller's.
function(compare_lists expected_ actual_ missing_ extra_)
    foreach(name IN LISTS ${expected_})
        if(NOT name IN_LIST ${actual_})
            shown(name "${name}")
            fail("${missing_}: ${name}")
        endif()
    endforeach()
    foreach(name IN LISTS ${actual_})
        if(NOT name IN_LIST ${expected_})
            shown(name "${name}")
            fail("${extra_}: ${name}")
        endif()
    endforeach()
    set(failures ${failures} PARENT_SCOPE)
endfunction()

function(finish subject what)
    if(failures GREATER 0)
        message(FATAL_ERROR "${subject}: ${failures} ${what}")
    endif()
endfunction()

# Splits text into a list of lines. Symbol names hold no ';', so any other
# becomes ','; brackets become <: and :>, since an unbalanced one would join
# list elements.
function(lines_of out text)
    string(REPLACE ";" "," text "${text}")
    string(REPLACE "[" "<:" text "${text}")
    string(REPLACE "]" ":>" text "${text}")
    string(REPLACE "\n" ";" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A checked-in list: one entry a line, '#' comments and blank lines left out;
# a line "[name]" starts the section <out>_name, lines before any go to <out>.
function(read_list out file)
    file(READ ${file} text)
    lines_of(lines "${text}")
    set(section ${out})
    set(sections ${out})
    set(${out})
    foreach(line IN LISTS lines)
        string(STRIP "${line}" line)
        if(line MATCHES "^#" OR line STREQUAL "")
            continue()
        elseif(line MATCHES "^<:(.+):>$")
            set(section ${out}_${CMAKE_MATCH_1})
            list(APPEND sections ${section})
            set(${section})
        else()
            list(APPEND ${section} "${line}")
        endif()
    endforeach()
    foreach(section IN LISTS sections)
        set(${section} "${${section}}" PARENT_SCOPE)
    endforeach()
endfunction()

# The host library whose DLL is named dll (in any case), or "".
function(host_library_of out dll)
    if(NOT host_libraries)
        message(FATAL_ERROR "${SCRIPT}: HOST_LIBRARIES is not set")
    endif()
    string(TOLOWER "${dll}" lower)
    set(${out} "" PARENT_SCOPE)
    foreach(candidate IN LISTS host_libraries)
        string(TOLOWER "${candidate}.dll" candidate_lower)
        if(lower STREQUAL candidate_lower)
            set(${out} ${candidate} PARENT_SCOPE)
        endif()
    endforeach()
endfunction()

# The names of the DLLs that a Windows module imports from, as its import
# table spells them, read with READOBJ (llvm-readobj).
function(imported_dlls out module)
    run(text ${READOBJ} --coff-imports ${module})
    string(REGEX MATCHALL "\n  Name: [^\n]+" names "${text}")
    list(TRANSFORM names REPLACE "^\n  Name: " "")
    set(${out} "${names}" PARENT_SCOPE)
endfunction()

# "name  (undecorated)" for a message, the undecorating done by UNDNAME
# where it is set; the name alone otherwise.
function(shown out name)
    string(REPLACE "<:" "[" name "${name}")
    string(REPLACE ":>" "]" name "${name}")
    set(plain "")
    if(DEFINED UNDNAME AND name MATCHES "^\\?")
        execute_process(COMMAND ${UNDNAME} "${name}" OUTPUT_VARIABLE text RESULT_VARIABLE rc)
        if(rc EQUAL 0 AND text MATCHES "\n([^\n]+)\n*$")
            set(plain "  (${CMAKE_MATCH_1})")
        endif()
    endif()
    set(${out} "${name}${plain}" PARENT_SCOPE)
endfunction()

# For a CMakeLists.txt: a check script run once more on a broken copy of one
# of its inputs, which passes only when the check's output matches EXPECT, so
# that each check shows it can fail.
#
#   broken_input_test(<test> SCRIPT <check.cmake> INPUT <variable> <file>
#       REPLACE <old> <new> [REPLACE <old> <new>...] EXPECT <regex> [ARGS <-D...>...])
#
# The copy is <file> with each <old> replaced by its <new>, written to the
# current binary folder and handed to the check as -D<variable>=<copy>; ARGS
# are the check's other arguments. An <old> that <file> does not hold stops
# the configure: the copy would not be broken.
function(broken_input_test test)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "SCRIPT;EXPECT" "INPUT;REPLACE;ARGS")
    list(GET arg_INPUT 0 variable)
    list(GET arg_INPUT 1 file)
    file(READ ${file} text)
    list(LENGTH arg_REPLACE n)
    math(EXPR last "${n} - 1")
    foreach(i RANGE 0 ${last} 2)
        math(EXPR j "${i} + 1")
        list(GET arg_REPLACE ${i} old)
        list(GET arg_REPLACE ${j} new)
        string(FIND "${text}" "${old}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "broken_input_test(${test}): ${file} holds no '${old}'")
        endif()
        string(REPLACE "${old}" "${new}" text "${text}")
    endforeach()
    get_filename_component(name ${file} NAME)
    set(copy ${CMAKE_CURRENT_BINARY_DIR}/${test}-${name})
    file(WRITE ${copy} "${text}")
    add_test(NAME ${test} COMMAND ${CMAKE_COMMAND} -D${variable}=${copy} ${arg_ARGS} -P ${arg_SCRIPT})
    set_tests_properties(${test} PROPERTIES PASS_REGULAR_EXPRESSION "${arg_EXPECT}")
endfunction()

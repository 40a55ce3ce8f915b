# The shipped reference is the library's alone: no HTML or search file holds
# a page of a host header (its listing or its file page, which would carry
# its include guard) or of a host class or struct (its "... Class Reference"
# title). The host's headers tell the names: each one's include guard and
# the classes and structs it defines.
#
#   cmake -DHTML=<html folder> -DHOST_HEADERS=<host/*.h, |-separated> -P HostTextCheck.cmake
#   cmake -DFIXTURE=ON -DDOXYGEN=<doxygen> -DDOXYFILE=<cmake/Doxyfile.in> -DHEADERS=<a|b>
#         -DEXAMPLES=<examples/> -DVERSION=<x.y.z> -DWORK_DIR=<dir>
#         -DHOST_HEADERS=<host/*.h, |-separated> -P HostTextCheck.cmake
#
# FIXTURE: the reference made again with the host's headers among its input,
# as it once was, into WORK_DIR; the check must then refuse it, which shows
# that it can.
cmake_minimum_required(VERSION 3.20)

set(SCRIPT HostTextCheck)
include(${CMAKE_CURRENT_LIST_DIR}/../support/ScriptKit.cmake)
require(HOST_HEADERS)
string(REPLACE "|" ";" HOST_HEADERS "${HOST_HEADERS}")

if(FIXTURE)
    require(DOXYGEN DOXYFILE HEADERS EXAMPLES VERSION WORK_DIR)
    file(REMOVE_RECURSE ${WORK_DIR})
    string(REPLACE "|" ";" headers "${HEADERS}")
    list(APPEND headers ${HOST_HEADERS})
    set(VOKTP_REFERENCE_VERSION ${VERSION})
    string(REPLACE ";" " " VOKTP_REFERENCE_INPUT "${headers}")
    set(VOKTP_REFERENCE_OUTPUT ${WORK_DIR})
    set(VOKTP_REFERENCE_EXAMPLES ${EXAMPLES})
    set(VOKTP_REFERENCE_WARN_AS_ERROR NO)
    set(VOKTP_REFERENCE_WARN_LOGFILE ${WORK_DIR}/warnings.txt)
    configure_file(${DOXYFILE} ${WORK_DIR}/Doxyfile @ONLY)
    step(${DOXYGEN} ${WORK_DIR}/Doxyfile)
    set(HTML ${WORK_DIR}/html)
endif()
require(HTML)
if(NOT EXISTS ${HTML}/index.html)
    message(FATAL_ERROR "${SCRIPT}: no reference in ${HTML}")
endif()

# What would show a host page: the include guards, and the titles Doxygen
# gives a header's pages and a class's or struct's.
set(patterns)
foreach(header IN LISTS HOST_HEADERS)
    get_filename_component(file ${header} NAME)
    file(READ ${header} text)
    if(NOT text MATCHES "#ifndef ([A-Za-z0-9_]+)\n#define ")
        message(FATAL_ERROR "${SCRIPT}: ${header} has no include guard")
    endif()
    list(APPEND patterns "${CMAKE_MATCH_1}")
    # CMake's expressions take few groups: one alternative per title.
    string(REPLACE "." "\\." file "${file}")
    list(APPEND patterns "${file} Source File" "${file} File Reference")
    string(REGEX MATCHALL "\n(class|struct) [A-Za-z0-9_]+( [A-Za-z0-9_]+)? *(:[^{;]*)?\\{" types "${text}")
    foreach(type IN LISTS types)
        string(REGEX REPLACE "^\n(class|struct) ([A-Za-z0-9_]+ )?([A-Za-z0-9_]+) *(:[^{;]*)?\\{$" "\\1;\\3" type "${type}")
        list(GET type 0 kind)
        list(GET type 1 name)
        if(kind STREQUAL "class")
            list(APPEND patterns "${name} Class Reference")
        else()
            list(APPEND patterns "${name} Struct Reference")
        endif()
    endforeach()
endforeach()
list(JOIN patterns "|" pattern)

file(GLOB_RECURSE files ${HTML}/*.html ${HTML}/*.js)
list(LENGTH files n)
foreach(file IN LISTS files)
    file(STRINGS ${file} hits REGEX "${pattern}")
    if(hits)
        file(RELATIVE_PATH shown ${HTML} ${file})
        list(GET hits 0 hit)
        string(REGEX MATCH "${pattern}" hit "${hit}")
        fail("${shown}: host text (${hit})")
    endif()
endforeach()
finish("HostTextCheck" "files of the reference with host text")
message(STATUS "${SCRIPT}: ${n} files of the reference, none with host text")

# Runs Doxygen over the public headers with every warning an error: a
# declaration without its comment, or a documented operation whose parameters
# or result are not, fails the check, and each such warning is printed.
#
#   cmake -DDOXYGEN=<doxygen> -DDOXYFILE=<cmake/Doxyfile.in> -DHEADERS=<a|b> -DEXAMPLES=<examples/>
#         -DWORK_DIR=<dir> -DVERSION=<x.y.z> [-DUNDOCUMENTED=<declaration>]
#         -P ReferenceCheck.cmake
#
# UNDOCUMENTED: the headers are copied and that declaration, without a
# comment, is added to the first one before its last #endif; the check must
# then fail and name it. This shows that the check can fail.
cmake_minimum_required(VERSION 3.20)

set(SCRIPT ReferenceCheck)
include(${CMAKE_CURRENT_LIST_DIR}/../support/ScriptKit.cmake)
require(DOXYGEN DOXYFILE HEADERS EXAMPLES WORK_DIR VERSION)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
string(REPLACE "|" ";" headers "${HEADERS}")
if(DEFINED UNDOCUMENTED)
    set(copies)
    foreach(header IN LISTS headers)
        get_filename_component(name ${header} NAME)
        file(COPY ${header} DESTINATION ${WORK_DIR}/headers)
        list(APPEND copies ${WORK_DIR}/headers/${name})
    endforeach()
    list(GET copies 0 first)
    file(READ ${first} text)
    string(FIND "${text}" "#endif" last REVERSE)
    string(SUBSTRING "${text}" 0 ${last} before)
    string(SUBSTRING "${text}" ${last} -1 after)
    file(WRITE ${first} "${before}${UNDOCUMENTED}\n\n${after}")
    set(headers ${copies})
endif()

set(VOKTP_REFERENCE_VERSION ${VERSION})
string(REPLACE ";" " " VOKTP_REFERENCE_INPUT "${headers}")
set(VOKTP_REFERENCE_OUTPUT ${WORK_DIR})
set(VOKTP_REFERENCE_EXAMPLES ${EXAMPLES})
set(VOKTP_REFERENCE_WARN_AS_ERROR FAIL_ON_WARNINGS)
set(VOKTP_REFERENCE_WARN_LOGFILE ${WORK_DIR}/warnings.txt)
configure_file(${DOXYFILE} ${WORK_DIR}/Doxyfile @ONLY)
execute_process(COMMAND ${DOXYGEN} ${WORK_DIR}/Doxyfile RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
set(warnings "")
if(EXISTS ${WORK_DIR}/warnings.txt)
    file(READ ${WORK_DIR}/warnings.txt warnings)
endif()
string(STRIP "${warnings}${err}" warnings)

if(DEFINED UNDOCUMENTED)
    if(rc EQUAL 0)
        message(FATAL_ERROR "${SCRIPT}: an undocumented declaration passed the check")
    endif()
    message("${SCRIPT}: refused as it must be:\n${warnings}")
elseif(NOT rc EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "${SCRIPT}: the reference is incomplete (doxygen: ${rc}):\n${warnings}")
else()
    message("${SCRIPT}: every declaration documented")
endif()

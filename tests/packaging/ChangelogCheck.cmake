# The newest release in CHANGELOG.md is the project's version, so that the
# version set in project() and the notes a client reads do not drift apart.
#
#   cmake -DCHANGELOG=<CHANGELOG.md> -DVERSION=<x.y.z> -P ChangelogCheck.cmake
cmake_minimum_required(VERSION 3.20)

set(SCRIPT ChangelogCheck)
include(${CMAKE_CURRENT_LIST_DIR}/../support/ScriptKit.cmake)
require(CHANGELOG VERSION)

file(STRINGS ${CHANGELOG} headings REGEX "^## \\[[0-9]+\\.[0-9]+\\.[0-9]+\\]")
if(NOT headings)
    message(FATAL_ERROR "${SCRIPT}: ${CHANGELOG} names no release")
endif()
list(GET headings 0 newest)
string(REGEX MATCH "[0-9]+\\.[0-9]+\\.[0-9]+" newest "${newest}")
if(NOT newest STREQUAL VERSION)
    message(FATAL_ERROR "${SCRIPT}: the newest release in ${CHANGELOG} is ${newest}, the project's version ${VERSION}")
endif()

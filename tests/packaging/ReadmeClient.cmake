# The README's client, as a reader would build it: the code blocks that
# follow a "<!-- client: FILE -->" line become the files of a project, which
# ConsumerBuild.cmake builds against an install and runs (program "app").
#
#   cmake -DREADME=<README.md> and ConsumerBuild's arguments but SOURCE_DIR
#         -P ReadmeClient.cmake
cmake_minimum_required(VERSION 3.20)

set(SCRIPT ReadmeClient)
include(${CMAKE_CURRENT_LIST_DIR}/../support/ScriptKit.cmake)
require(README WORK_DIR)

set(SOURCE_DIR ${WORK_DIR}-source)
file(REMOVE_RECURSE ${SOURCE_DIR})
file(STRINGS ${README} lines)
set(file "")
set(inside FALSE)
set(found "")
foreach(line IN LISTS lines)
    if(line MATCHES "^<!-- client: ([^ ]+) -->$")
        set(file ${CMAKE_MATCH_1})
    elseif(file AND NOT inside AND line MATCHES "^```")
        set(inside TRUE)
        file(WRITE ${SOURCE_DIR}/${file} "")
    elseif(inside AND line MATCHES "^```$")
        list(APPEND found ${file})
        set(inside FALSE)
        set(file "")
    elseif(inside)
        file(APPEND ${SOURCE_DIR}/${file} "${line}\n")
    endif()
endforeach()
foreach(needed CMakeLists.txt main.cpp)
    if(NOT needed IN_LIST found)
        message(FATAL_ERROR "${SCRIPT}: ${README} has no block for ${needed}")
    endif()
endforeach()

set(PROGRAM app)
include(${CMAKE_CURRENT_LIST_DIR}/ConsumerBuild.cmake)

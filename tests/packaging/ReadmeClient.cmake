# The README's client, as a reader would build it: the code blocks that
# follow a line "**`app/FILE`**" become the files of a project, which
# ConsumerBuild.cmake builds against an install and runs (program "app"). A
# block after "**`app/FILE`** for the Microsoft ABI" takes FILE's place for
# the Microsoft-ABI build (TARGET msvc) alone.
#
#   cmake -DREADME=<README.md> [-DTARGET=<target>] and ConsumerBuild's
#         arguments but SOURCE_DIR -P ReadmeClient.cmake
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
set(overridden "")
foreach(line IN LISTS lines)
    if(line MATCHES "^\\*\\*`app/([^`]+)`\\*\\*( for the Microsoft ABI)?$")
        set(file ${CMAKE_MATCH_1})
        set(block_target "")
        if(CMAKE_MATCH_2)
            set(block_target msvc)
        endif()
    elseif(file AND NOT inside AND line MATCHES "^```")
        set(inside TRUE)
        set(text "")
    elseif(inside AND line MATCHES "^```$")
        # A target's own block wins over the common one, whichever comes first.
        if(block_target STREQUAL "" AND NOT file IN_LIST overridden)
            file(WRITE ${SOURCE_DIR}/${file} "${text}")
            list(APPEND found ${file})
        elseif(DEFINED TARGET AND block_target STREQUAL TARGET)
            file(WRITE ${SOURCE_DIR}/${file} "${text}")
            list(APPEND found ${file})
            list(APPEND overridden ${file})
        endif()
        set(inside FALSE)
        set(file "")
    elseif(inside)
        string(APPEND text "${line}\n")
    endif()
endforeach()
foreach(needed CMakeLists.txt main.cpp)
    if(NOT needed IN_LIST found)
        message(FATAL_ERROR "${SCRIPT}: ${README} has no block for ${needed}")
    endif()
endforeach()
if(DEFINED TARGET AND NOT overridden)
    message(FATAL_ERROR "${SCRIPT}: ${README} has no block of its own for ${TARGET}")
endif()

set(PROGRAM app)
include(${CMAKE_CURRENT_LIST_DIR}/ConsumerBuild.cmake)

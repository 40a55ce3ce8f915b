# The README's client, as a reader would build it (ReadmeText.cmake's
# readme_app), which ConsumerBuild.cmake builds against an install and runs
# (program "app"); with TARGET msvc, with the blocks of its own for the
# Microsoft ABI.
#
#   cmake -DREADME=<README.md> [-DTARGET=<target>] and ConsumerBuild's
#         arguments but SOURCE_DIR -P ReadmeClient.cmake
cmake_minimum_required(VERSION 3.20)

set(SCRIPT ReadmeClient)
include(${CMAKE_CURRENT_LIST_DIR}/../support/ScriptKit.cmake)
require(README WORK_DIR)

include(${CMAKE_CURRENT_LIST_DIR}/ReadmeText.cmake)
set(SOURCE_DIR ${WORK_DIR}-source)
file(REMOVE_RECURSE ${SOURCE_DIR})
readme_app(${SOURCE_DIR} ${README} ${TARGET})

set(PROGRAM app)
include(${CMAKE_CURRENT_LIST_DIR}/ConsumerBuild.cmake)

# The README's sample command, scripts/sample TARGET, as on a fresh clone: in
# a copy of the source tree without its build folders, so that the preset's
# build folder is new and the build makes the sample's target alone. It must
# print the lines of sample_client.txt (SampleOutput.cmake), which a program
# missing a DLL it runs with does not do: wine ends it with 53 and no word.
#
#   cmake -DSOURCE_DIR=<source tree> -DBUILD_DIR=<this build> -DWORK_DIR=<dir>
#         -DTARGET=<target> -DEXPECTED=<sample_client.txt> -P SampleFromCleanTree.cmake
cmake_minimum_required(VERSION 3.20)

set(SCRIPT SampleFromCleanTree)
include(${CMAKE_CURRENT_LIST_DIR}/../support/ScriptKit.cmake)
require(SOURCE_DIR BUILD_DIR WORK_DIR TARGET EXPECTED)

# What a clone does not hold: git's own, the build folders (the presets' and
# this one, wherever it is in the tree) and what git ignores.
set(skip .git build)
file(RELATIVE_PATH inside ${SOURCE_DIR} ${BUILD_DIR})
if(NOT inside MATCHES "^\\.\\.")
    string(REGEX REPLACE "/.*" "" top "${inside}")
    list(APPEND skip ${top})
endif()
file(REMOVE_RECURSE ${WORK_DIR})
set(copy ${WORK_DIR}/source)
file(MAKE_DIRECTORY ${copy})
file(GLOB entries LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
foreach(entry IN LISTS entries)
    if(NOT entry IN_LIST skip)
        file(COPY ${SOURCE_DIR}/${entry} DESTINATION ${copy})
    endif()
endforeach()
file(REMOVE_RECURSE ${copy}/bench/results)

set(EMULATOR ${copy}/scripts/sample)
set(PROGRAM ${TARGET})
include(${CMAKE_CURRENT_LIST_DIR}/SampleOutput.cmake)

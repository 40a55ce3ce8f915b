# The sample command, scripts/sample TARGET, as on a fresh clone: in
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

file(REMOVE_RECURSE ${WORK_DIR})
set(copy ${WORK_DIR}/source)
copy_checkout(${SOURCE_DIR} ${BUILD_DIR} ${copy})

set(EMULATOR ${copy}/scripts/sample)
set(PROGRAM ${TARGET})
include(${CMAKE_CURRENT_LIST_DIR}/SampleOutput.cmake)

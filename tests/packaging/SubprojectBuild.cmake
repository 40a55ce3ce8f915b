# Builds tests/packaging/subproject, which adds the source tree as a
# subdirectory, and runs its client.
#
#   cmake -DSOURCE_DIR=<VOKTParasolid source> -DWORK_DIR=<dir> -DGENERATOR=<generator>
#         -DBUILD_TYPE=<config> -DCXX_COMPILER=<c++> -P SubprojectBuild.cmake
cmake_minimum_required(VERSION 3.20)

set(SCRIPT SubprojectBuild)
include(${CMAKE_CURRENT_LIST_DIR}/../support/ScriptKit.cmake)
require(SOURCE_DIR WORK_DIR GENERATOR BUILD_TYPE CXX_COMPILER)

file(REMOVE_RECURSE ${WORK_DIR})
step(${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/packaging/subproject -B ${WORK_DIR} -G ${GENERATOR}
    -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DVOKTP_SOURCE_DIR=${SOURCE_DIR})
step(${CMAKE_COMMAND} --build ${WORK_DIR} --config ${BUILD_TYPE} --parallel 4)
step(${WORK_DIR}/consumer)

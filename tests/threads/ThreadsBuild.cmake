# Builds tests/threads/project (the library, the stand-ins and the threads
# program, all with ThreadSanitizer) and runs the program; a race reported or
# a wrong read fails it.
#
#   cmake -DSOURCE_DIR=<VOKTParasolid source> -DWORK_DIR=<dir> -DGENERATOR=<generator>
#         -DCXX_COMPILER=<c++> -P ThreadsBuild.cmake
cmake_minimum_required(VERSION 3.20)

set(SCRIPT ThreadsBuild)
include(${CMAKE_CURRENT_LIST_DIR}/../support/ScriptKit.cmake)
require(SOURCE_DIR WORK_DIR GENERATOR CXX_COMPILER)

step(${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/threads/project -B ${WORK_DIR} -G ${GENERATOR}
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DVOKTP_SOURCE_DIR=${SOURCE_DIR})
step(${CMAKE_COMMAND} --build ${WORK_DIR} --parallel 4)
# Without address randomisation: ThreadSanitizer's fixed shadow layout does not
# fit every randomised layout that newer kernels give.
find_program(SETARCH setarch)
set(launch)
if(SETARCH)
    execute_process(COMMAND uname -m OUTPUT_VARIABLE machine OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(launch ${SETARCH} ${machine} -R)
endif()
set(ENV{TSAN_OPTIONS} "halt_on_error=1 exitcode=66")
step(${launch} ${WORK_DIR}/distinct_objects)

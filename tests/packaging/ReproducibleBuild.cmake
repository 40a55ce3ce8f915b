# Builds the library a second time from the same source tree in another
# folder, with the first build's settings, installs the component library of
# both and compares every installed file byte for byte: the DLL or shared
# library, its import library and PDB, the headers and the package. Only
# TARGETS, and what they link, are built the second time.
#
#   cmake -DSOURCE_DIR=<source tree> -DBUILD_DIR=<first build> -DWORK_DIR=<dir>
#         -DGENERATOR=<generator> -DBUILD_TYPE=<config> -DCACHE=<-D settings, |-separated>
#         -DTARGETS=<what the component library installs, |-separated>
#         -P ReproducibleBuild.cmake
cmake_minimum_required(VERSION 3.20)

set(SCRIPT ReproducibleBuild)
include(${CMAKE_CURRENT_LIST_DIR}/../support/ScriptKit.cmake)
require(SOURCE_DIR BUILD_DIR WORK_DIR GENERATOR BUILD_TYPE CACHE TARGETS)

string(REPLACE "|" ";" CACHE "${CACHE}")
string(REPLACE "|" ";" TARGETS "${TARGETS}")
file(REMOVE_RECURSE ${WORK_DIR})
set(second ${WORK_DIR}/build)
step(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${second} -G ${GENERATOR} ${CACHE})
step(${CMAKE_COMMAND} --build ${second} --config ${BUILD_TYPE} --target ${TARGETS})

foreach(build first second)
    if(build STREQUAL "first")
        set(from ${BUILD_DIR})
    else()
        set(from ${second})
    endif()
    step(${CMAKE_COMMAND} --install ${from} --prefix ${WORK_DIR}/${build} --config ${BUILD_TYPE} --component library)
    file(GLOB_RECURSE files_${build} RELATIVE ${WORK_DIR}/${build} ${WORK_DIR}/${build}/*)
    list(SORT files_${build})
endforeach()

if(NOT files_first STREQUAL files_second)
    fail("the two installs hold different files:\n    ${files_first}\n    ${files_second}")
endif()
foreach(file IN LISTS files_first)
    file(SHA256 ${WORK_DIR}/first/${file} first)
    file(SHA256 ${WORK_DIR}/second/${file} second)
    if(NOT first STREQUAL second)
        fail("${file} differs between the two builds")
    endif()
endforeach()
finish("ReproducibleBuild" "files that differ")
list(LENGTH files_first n)
message(STATUS "${SCRIPT}: ${n} installed files identical in two builds")

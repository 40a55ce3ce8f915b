# Builds the library a second time from a copy of the source tree in another
# place, at another depth, in a build folder of another name, with the first
# build's settings; installs the given components of both and compares every
# installed file byte for byte: the DLL or shared library, its import library
# and PDB, the headers and the package. Only TARGETS, and what they link, are
# built the second time. The copy leaves out the build folders and .git.
#
#   cmake -DSOURCE_DIR=<source tree> -DBUILD_DIR=<first build> -DWORK_DIR=<dir>
#         -DGENERATOR=<generator> -DBUILD_TYPE=<config> -DCACHE=<-D settings, |-separated>
#         -DTARGETS=<what the components install, |-separated>
#         -DCOMPONENTS=<install components, |-separated> -P ReproducibleBuild.cmake
cmake_minimum_required(VERSION 3.20)

set(SCRIPT ReproducibleBuild)
include(${CMAKE_CURRENT_LIST_DIR}/../support/ScriptKit.cmake)
require(SOURCE_DIR BUILD_DIR WORK_DIR GENERATOR BUILD_TYPE CACHE TARGETS COMPONENTS)

string(REPLACE "|" ";" CACHE "${CACHE}")
string(REPLACE "|" ";" TARGETS "${TARGETS}")
string(REPLACE "|" ";" COMPONENTS "${COMPONENTS}")
file(REMOVE_RECURSE ${WORK_DIR})

# What of the source tree is not the checkout's: the build folders (the
# first build's too, wherever it is), git's own, the benchmarks' results.
file(REAL_PATH ${SOURCE_DIR} SOURCE_DIR)
file(REAL_PATH ${BUILD_DIR} BUILD_DIR)
set(excluded)
foreach(path ${SOURCE_DIR}/build ${SOURCE_DIR}/.git ${SOURCE_DIR}/bench/results ${BUILD_DIR})
    string(REGEX REPLACE "([][+.*?()^$|\\])" "\\\\\\1" path "${path}")
    list(APPEND excluded REGEX "^${path}$" EXCLUDE)
endforeach()
set(copy ${WORK_DIR}/elsewhere/checkout)
file(COPY ${SOURCE_DIR}/ DESTINATION ${copy} ${excluded})
# Settings that name a file of the tree (the toolchain file) name the copy's.
string(REPLACE "${SOURCE_DIR}/" "${copy}/" CACHE "${CACHE}")
set(second ${WORK_DIR}/other-build)
step(${CMAKE_COMMAND} -S ${copy} -B ${second} -G ${GENERATOR} ${CACHE})
step(${CMAKE_COMMAND} --build ${second} --config ${BUILD_TYPE} --target ${TARGETS})

foreach(build first second)
    if(build STREQUAL "first")
        set(from ${BUILD_DIR})
    else()
        set(from ${second})
    endif()
    foreach(component IN LISTS COMPONENTS)
        step(${CMAKE_COMMAND} --install ${from} --prefix ${WORK_DIR}/${build} --config ${BUILD_TYPE} --component ${component})
    endforeach()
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
        fail("${file} differs between the two checkouts")
    endif()
endforeach()
finish("ReproducibleBuild" "files that differ")
list(LENGTH files_first n)
message(STATUS "${SCRIPT}: ${n} installed files identical from two checkouts in two places")

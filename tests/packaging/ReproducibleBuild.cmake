# Builds the release a second time from a copy of the source tree in another
# place, at another depth, in a build folder of another name, with the first
# build's settings; packs both as scripts/release does (CPack, with
# SOURCE_DATE_EPOCH) and compares the archives byte for byte: the DLL or
# shared library, its import library and PDB, the headers, the package, the
# stand-ins and the kit. Where two archives differ, it names the files in
# them that do. The copy leaves out the build folders and .git.
#
#   cmake -DSOURCE_DIR=<source tree> -DBUILD_DIR=<first build> -DWORK_DIR=<dir>
#         -DGENERATOR=<generator> -DBUILD_TYPE=<config> -DCACHE=<-D settings, |-separated>
#         -P ReproducibleBuild.cmake
cmake_minimum_required(VERSION 3.20)

set(SCRIPT ReproducibleBuild)
include(${CMAKE_CURRENT_LIST_DIR}/../support/ScriptKit.cmake)
require(SOURCE_DIR BUILD_DIR WORK_DIR GENERATOR BUILD_TYPE CACHE)

string(REPLACE "|" ";" CACHE "${CACHE}")
file(REMOVE_RECURSE ${WORK_DIR})

file(REAL_PATH ${SOURCE_DIR} SOURCE_DIR)
set(copy ${WORK_DIR}/elsewhere/checkout)
copy_checkout(${SOURCE_DIR} ${BUILD_DIR} ${copy})
# Settings that name a file of the tree (the toolchain file) name the copy's.
string(REPLACE "${SOURCE_DIR}/" "${copy}/" CACHE "${CACHE}")
set(second ${WORK_DIR}/other-build)
step(${CMAKE_COMMAND} -S ${copy} -B ${second} -G ${GENERATOR} ${CACHE})
step(${CMAKE_COMMAND} --build ${second} --config ${BUILD_TYPE})

get_filename_component(cmake_dir ${CMAKE_COMMAND} DIRECTORY)
foreach(build first second)
    if(build STREQUAL "first")
        set(from ${BUILD_DIR})
    else()
        set(from ${second})
    endif()
    step(${CMAKE_COMMAND} -E env --unset=VOKTP_SIGN_PKCS12 --unset=VOKTP_SIGN_PASSWORD
        SOURCE_DATE_EPOCH=315532800 ${cmake_dir}/cpack -G ZIP -C ${BUILD_TYPE}
        --config ${from}/CPackConfig.cmake -B ${WORK_DIR}/${build})
    file(GLOB archives_${build} RELATIVE ${WORK_DIR}/${build} ${WORK_DIR}/${build}/*.zip)
    list(SORT archives_${build})
endforeach()

if(NOT archives_first STREQUAL archives_second OR NOT archives_first)
    fail("the two releases hold different archives:\n    ${archives_first}\n    ${archives_second}")
endif()
foreach(archive IN LISTS archives_first)
    file(SHA256 ${WORK_DIR}/first/${archive} first)
    file(SHA256 ${WORK_DIR}/second/${archive} second)
    if(first STREQUAL second)
        continue()
    endif()
    fail("${archive} differs between the two checkouts")
    foreach(build first second)
        file(MAKE_DIRECTORY ${WORK_DIR}/${build}/unpacked/${archive})
        execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${WORK_DIR}/${build}/${archive}
            WORKING_DIRECTORY ${WORK_DIR}/${build}/unpacked/${archive})
        file(GLOB_RECURSE files_${build} RELATIVE ${WORK_DIR}/${build}/unpacked/${archive}
            ${WORK_DIR}/${build}/unpacked/${archive}/*)
    endforeach()
    foreach(file IN LISTS files_first)
        if(NOT file IN_LIST files_second)
            fail("  only from the first: ${file}")
            continue()
        endif()
        file(SHA256 ${WORK_DIR}/first/unpacked/${archive}/${file} first)
        file(SHA256 ${WORK_DIR}/second/unpacked/${archive}/${file} second)
        if(NOT first STREQUAL second)
            fail("  ${file} differs")
        endif()
    endforeach()
endforeach()
finish("ReproducibleBuild" "differences")
list(LENGTH archives_first n)
message(STATUS "${SCRIPT}: ${n} archives identical from two checkouts in two places: ${archives_first}")

# Installs a build into a fresh prefix, component by component, builds the
# consumer project against the installed package alone, as a client would
# (no sanitizers, no flags of the library's build), and runs it.
#
#   cmake -DBUILD_DIR=<library build> -DSOURCE_DIR=<consumer> -DWORK_DIR=<dir>
#         -DGENERATOR=<generator> -DBUILD_TYPE=<config>
#         [-DPROGRAM=<name, default consumer>] [-DCXX_COMPILER=<c++>]
#         [-DPREFIX=<a prefix that holds the package already; nothing is installed>]
#         [-DSHARE_DIR=<share/VOKTParasolid> -DTOOLCHAIN=<file name> -DLAUNCHER=<file name>]
#         [-DOWN_TOOLCHAIN=<a toolchain file of the client's own, in TOOLCHAIN's place>]
#         [-DHOST_DIR=<the host, as an SDK of its own: headers, import libraries, DLLs>]
#         -P ConsumerBuild.cmake
#
# A native client names its compiler. A cross client takes the toolchain file
# and the launcher that the package installs in SHARE_DIR (the component kit),
# and nothing else: the launcher runs it with WINEPATH unset, so that the
# package's own DLLs are what it loads. A toolchain file of the client's own
# (OWN_TOOLCHAIN) keeps the package search to its own root, as cross
# toolchain files do: the client names the package's folder with
# VOKTParasolid_DIR. With HOST_DIR, the client defines the host targets
# itself over the libraries there, as a client of the real host does, and
# runs with the host's DLLs (or shared libraries) on the path.
cmake_minimum_required(VERSION 3.20)

set(SCRIPT ConsumerBuild)
include(${CMAKE_CURRENT_LIST_DIR}/../support/ScriptKit.cmake)
require(BUILD_DIR SOURCE_DIR WORK_DIR GENERATOR BUILD_TYPE)

if(NOT PROGRAM)
    set(PROGRAM consumer)
endif()
set(build ${WORK_DIR}/build)
file(REMOVE_RECURSE ${WORK_DIR})
if(PREFIX)
    set(prefix ${PREFIX})
else()
    set(prefix ${WORK_DIR}/prefix)
    set(components library standin)
    if(TOOLCHAIN)
        list(APPEND components kit)
    endif()
    foreach(component IN LISTS components)
        step(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} --config ${BUILD_TYPE} --component ${component})
    endforeach()
endif()

set(configure -S ${SOURCE_DIR} -B ${build} -G ${GENERATOR}
    -DCMAKE_BUILD_TYPE=${BUILD_TYPE}
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF)
if(OWN_TOOLCHAIN)
    list(APPEND configure -DCMAKE_TOOLCHAIN_FILE=${OWN_TOOLCHAIN}
        -DVOKTParasolid_DIR=${prefix}/lib/cmake/VOKTParasolid)
elseif(TOOLCHAIN)
    # The installed toolchain adds the package's prefix to the cross root.
    list(APPEND configure -DCMAKE_TOOLCHAIN_FILE=${prefix}/${SHARE_DIR}/${TOOLCHAIN})
else()
    list(APPEND configure -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_PREFIX_PATH=${prefix})
endif()
if(HOST_DIR)
    list(APPEND configure -DCONSUMER_HOST_DIR=${HOST_DIR})
endif()
step(${CMAKE_COMMAND} ${configure})
step(${CMAKE_COMMAND} --build ${build} --config ${BUILD_TYPE})

file(GLOB client ${build}/${PROGRAM} ${build}/${PROGRAM}.exe)
if(NOT client)
    message(FATAL_ERROR "${SCRIPT}: no program ${PROGRAM} in ${build}")
endif()
if(LAUNCHER AND HOST_DIR)
    # A Debug client's runtime DLLs, which Windows has and wine lacks, come
    # from the stand-ins' doubles (the host's own folder holds no such DLL).
    step(${CMAKE_COMMAND} -E env "WINEPATH=${HOST_DIR}/bin\;${HOST_DIR}/bin/debug-runtime-doubles"
        ${prefix}/${SHARE_DIR}/${LAUNCHER} ${client})
elseif(LAUNCHER)
    step(${CMAKE_COMMAND} -E env --unset=WINEPATH ${prefix}/${SHARE_DIR}/${LAUNCHER} ${client})
elseif(HOST_DIR)
    step(${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${HOST_DIR}/lib ${client})
else()
    step(${client})
endif()

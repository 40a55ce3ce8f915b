# Installs a build into a fresh prefix, component by component, builds the
# consumer project against the installed package alone and runs it.
#
#   cmake -DBUILD_DIR=<library build> -DSOURCE_DIR=<consumer> -DWORK_DIR=<dir>
#         -DGENERATOR=<generator> -DBUILD_TYPE=<config> -DCXX_COMPILER=<c++>
#         [-DTOOLCHAIN=<file> -DPACKAGE_DIR=<lib/cmake/VOKTParasolid>]
#         [-DCXX_FLAGS=<flags>] [-DRUN_WITH=<wine>]
#         -P ConsumerBuild.cmake
#
# CXX_FLAGS carries the library build's sanitizer flags: a sanitized library
# needs a client linked with the same runtime. RUN_WITH runs the client
# (wine) with only the installed bin/ on its DLL path, so that the package's
# own runtime DLLs are what it loads.
cmake_minimum_required(VERSION 3.20)

foreach(var BUILD_DIR SOURCE_DIR WORK_DIR GENERATOR BUILD_TYPE CXX_COMPILER)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "ConsumerBuild: ${var} is not set")
    endif()
endforeach()

function(step)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        string(REPLACE ";" " " shown "${ARGN}")
        message(FATAL_ERROR "ConsumerBuild: '${shown}' failed (${rc})")
    endif()
endfunction()

set(prefix ${WORK_DIR}/prefix)
set(build ${WORK_DIR}/build)
file(REMOVE_RECURSE ${WORK_DIR})

foreach(component library standin)
    step(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} --config ${BUILD_TYPE} --component ${component})
endforeach()

set(configure -S ${SOURCE_DIR} -B ${build} -G ${GENERATOR}
    -DCMAKE_BUILD_TYPE=${BUILD_TYPE}
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
    "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
    -DCMAKE_PREFIX_PATH=${prefix})
if(TOOLCHAIN)
    # The toolchain confines package searches to the cross root, so the
    # package is named by its folder.
    list(APPEND configure -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}
        -DVOKTParasolid_DIR=${prefix}/${PACKAGE_DIR})
endif()
step(${CMAKE_COMMAND} ${configure})
step(${CMAKE_COMMAND} --build ${build} --config ${BUILD_TYPE})

file(GLOB client ${build}/consumer ${build}/consumer.exe)
if(NOT client)
    message(FATAL_ERROR "ConsumerBuild: no consumer program in ${build}")
endif()
if(RUN_WITH)
    step(${CMAKE_COMMAND} -E env WINEPATH=${prefix}/bin WINEDEBUG=-all ${RUN_WITH} ${client})
else()
    step(${client})
endif()

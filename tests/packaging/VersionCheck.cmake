# The installed package states one version everywhere: the version header's
# macros (and their combined number), the package version file, and the
# SONAME of the shared library or the DLL's version resource, which holds it
# with the build number as its fourth part and every string of the project's
# resource (the copyright line of the installed LICENSE among them); the
# debug variant, VOKTParasolidd.dll, is flagged and described as Debug, the
# release DLL is not.
#
#   cmake -DBUILD_DIR=<library build> -DWORK_DIR=<dir> -DBUILD_TYPE=<config>
#         (-DREADELF=<readelf> | -DBUILD_NUMBER=<n>) -P VersionCheck.cmake
cmake_minimum_required(VERSION 3.20)

set(SCRIPT VersionCheck)
include(${CMAKE_CURRENT_LIST_DIR}/../support/ScriptKit.cmake)
require(BUILD_DIR WORK_DIR BUILD_TYPE)

file(REMOVE_RECURSE ${WORK_DIR})
step(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR} --config ${BUILD_TYPE} --component library)

file(READ ${WORK_DIR}/include/VOKTParasolidVersion.h header)
foreach(part MAJOR MINOR PATCH)
    if(NOT header MATCHES "#define VOKTPARASOLID_VERSION_${part} ([0-9]+)\n")
        message(FATAL_ERROR "${SCRIPT}: the header defines no VOKTPARASOLID_VERSION_${part}")
    endif()
    set(${part} ${CMAKE_MATCH_1})
endforeach()
set(version ${MAJOR}.${MINOR}.${PATCH})
math(EXPR number "${MAJOR} * 10000 + ${MINOR} * 100 + ${PATCH}")
if(NOT header MATCHES "#define VOKTPARASOLID_VERSION ${number}\n")
    fail("the header's VOKTPARASOLID_VERSION is not ${number}")
endif()

file(READ ${WORK_DIR}/lib/cmake/VOKTParasolid/VOKTParasolidConfigVersion.cmake package)
if(NOT package MATCHES "set\\(PACKAGE_VERSION \"${version}\"\\)")
    fail("the package version file does not say ${version}")
endif()

if(READELF)
    file(GLOB library ${WORK_DIR}/lib/libVOKTParasolid.so.*.*)
    run(dynamic ${READELF} -d ${library})
    if(NOT dynamic MATCHES "Library soname: \\[libVOKTParasolid\\.so\\.${MAJOR}\\]")
        fail("the SONAME is not libVOKTParasolid.so.${MAJOR}")
    endif()
    if(NOT library MATCHES "libVOKTParasolid\\.so\\.${version}$")
        fail("the library file is not libVOKTParasolid.so.${version}")
    endif()
else()
    require(BUILD_NUMBER)
    # VOKTParasolid.dll, and the debug variant VOKTParasolidd.dll where it is installed.
    file(GLOB libraries ${WORK_DIR}/bin/VOKTParasolid.dll ${WORK_DIR}/bin/VOKTParasolidd.dll)
    if(NOT libraries)
        message(FATAL_ERROR "${SCRIPT}: no VOKTParasolid.dll or VOKTParasolidd.dll installed")
    endif()
    file(STRINGS ${WORK_DIR}/share/doc/VOKTParasolid/LICENSE copyright REGEX "^Copyright " LIMIT_COUNT 1)
    foreach(library IN LISTS libraries)
        get_filename_component(name ${library} NAME)
        set(debug FALSE)
        if(name STREQUAL "VOKTParasolidd.dll")
            set(debug TRUE)
        endif()
        version_resource_problems(problems ${library} ${version}.${BUILD_NUMBER} "${copyright}" ${debug})
        foreach(problem IN LISTS problems)
            fail("${name}: version resource: ${problem}")
        endforeach()
    endforeach()
endif()

finish("VersionCheck" "places that do not say ${version}")
message(STATUS "${SCRIPT}: ${version} (${number}) in the header, the package and the library")

# The release archives as a client receives them: CPack's ZIP of the
# component library and of the component standin. The library archive holds
# the library and nothing of the stand-ins, of a mingw runtime (where the
# library is not a mingw DLL itself) or of the tests; the same rules, run on
# the stand-in archive, must find something there. Both archives unpacked
# into an empty folder are then a prefix that the consumer builds and runs
# against (ConsumerBuild.cmake).
#
#   cmake -DBUILD_DIR=<library build> -DWORK_DIR=<dir> -DBUILD_TYPE=<config>
#         -DPACKAGE_TARGET=<native|win32|msvc> -DVERSION=<x.y.z> -DEXPECTED=<files, |-separated>
#         -DCONSUMER=<ConsumerBuild.cmake settings, |-separated>
#         -DHOST_LIBRARIES=<names, |-separated> -P ArchiveCheck.cmake
cmake_minimum_required(VERSION 3.20)

set(SCRIPT ArchiveCheck)
include(${CMAKE_CURRENT_LIST_DIR}/../support/ScriptKit.cmake)
# VOKTP_MINGW_RUNTIME_NAMES: the GCC runtime DLLs.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/MingwRuntime.cmake)
require(BUILD_DIR WORK_DIR BUILD_TYPE PACKAGE_TARGET VERSION EXPECTED CONSUMER HOST_LIBRARIES)

file(REMOVE_RECURSE ${WORK_DIR})
get_filename_component(cmake_dir ${CMAKE_COMMAND} DIRECTORY)
step(${cmake_dir}/cpack -G ZIP -C ${BUILD_TYPE} --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR}/packages)
set(library_zip ${WORK_DIR}/packages/VOKTParasolid-${VERSION}-${PACKAGE_TARGET}.zip)
set(standin_zip ${WORK_DIR}/packages/VOKTParasolid-${VERSION}-${PACKAGE_TARGET}-standin.zip)

# The host libraries' names are plain words: no character of a regex.
string(REPLACE ";" "|" standin_modules "VOKTStandin;VOKTStandinBridge;${host_libraries}")
set(standin_files "(lib)?(${standin_modules})\\.(dll|lib|pdb|so.*|dll\\.a)|VOKTStandin\\.h|VOKTHostCalls\\.h|VOKTBridge\\.h|HostCalls\\.h|Console\\.h|VOKTParasolidStandinTargets.*\\.cmake")

# What of the library archive's rules the files of an archive break: sets
# <out> to one finding per file.
function(findings out archive)
    run(listing ${CMAKE_COMMAND} -E tar tf ${archive})
    lines_of(files "${listing}")
    set(found)
    foreach(file IN LISTS files)
        get_filename_component(name "${file}" NAME)
        if(name MATCHES "^(${standin_files})$")
            list(APPEND found "a stand-in: ${file}")
        elseif(name IN_LIST VOKTP_MINGW_RUNTIME_NAMES)
            if(NOT PACKAGE_TARGET STREQUAL "win32")
                list(APPEND found "a mingw runtime DLL: ${file}")
            endif()
        elseif(name MATCHES "\\.(exe|dll|so)$|\\.so\\.")
            if(NOT name MATCHES "^(lib)?VOKTParasolidd?\\.(dll|so)")
                list(APPEND found "a module not of the library: ${file}")
            endif()
        endif()
    endforeach()
    set(${out} "${found}" PARENT_SCOPE)
    set(${out}_files "${files}" PARENT_SCOPE)
endfunction()

findings(library ${library_zip})
foreach(finding IN LISTS library)
    fail("${library_zip}: ${finding}")
endforeach()
string(REPLACE "|" ";" EXPECTED "${EXPECTED}")
foreach(file IN LISTS EXPECTED)
    if(NOT file IN_LIST library_files)
        fail("${library_zip}: no ${file}")
    endif()
endforeach()
findings(standin ${standin_zip})
list(LENGTH standin n)
if(n EQUAL 0)
    fail("${standin_zip}: the library archive's rules find nothing in the stand-in archive")
else()
    message(STATUS "${SCRIPT}: the stand-in archive breaks the library archive's rules ${n} times, as it must")
endif()
finish("ArchiveCheck" "problems with the archives")

set(prefix ${WORK_DIR}/unpacked)
file(MAKE_DIRECTORY ${prefix})
foreach(archive ${library_zip} ${standin_zip})
    execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${archive} WORKING_DIRECTORY ${prefix} RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${SCRIPT}: unpacking ${archive} failed")
    endif()
endforeach()
string(REPLACE "|" ";" CONSUMER "${CONSUMER}")
step(${CMAKE_COMMAND} ${CONSUMER} -DBUILD_DIR=${BUILD_DIR} -DBUILD_TYPE=${BUILD_TYPE} -DPREFIX=${prefix}
    -DWORK_DIR=${WORK_DIR}/consumer -P ${CMAKE_CURRENT_LIST_DIR}/ConsumerBuild.cmake)
message(STATUS "${SCRIPT}: the consumer builds and runs against the unpacked archives")

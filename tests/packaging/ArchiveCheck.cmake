# The release archives as a client receives them: CPack's ZIP of each
# install component, packed as scripts/release packs them, and checked as it
# checks them (ArchiveContents.cmake: each archive holds exactly its list).
# The check is shown to fail twice: on the library archive against the
# stand-in archive's list, and as scripts/release runs it, on a copy of the
# archives whose library archive lacks one member, which it must name. Then
# the consumer builds and runs (ConsumerBuild.cmake) against every archive
# unpacked into one empty folder, and against the library archive (and the
# kit) alone with the host defined by the client, as on the real host:
# targets of its own over the stand-in archive's import libraries, unpacked
# in a folder apart.
#
#   cmake -DBUILD_DIR=<library build> -DWORK_DIR=<dir> -DBUILD_TYPE=<config>
#         -DLISTS=<build>/archive-lists.cmake
#         -DCONSUMER=<ConsumerBuild.cmake settings, |-separated> -P ArchiveCheck.cmake
cmake_minimum_required(VERSION 3.20)

set(SCRIPT ArchiveCheck)
include(${CMAKE_CURRENT_LIST_DIR}/../support/ScriptKit.cmake)
require(BUILD_DIR WORK_DIR BUILD_TYPE LISTS CONSUMER)

file(REMOVE_RECURSE ${WORK_DIR})
get_filename_component(cmake_dir ${CMAKE_COMMAND} DIRECTORY)
step(${CMAKE_COMMAND} -E env --unset=VOKTP_SIGN_PKCS12 --unset=VOKTP_SIGN_PASSWORD
        SOURCE_DATE_EPOCH=315532800 ${cmake_dir}/cpack -G ZIP -C ${BUILD_TYPE}
    --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR}/packages)

set(ARCHIVE_DIR ${WORK_DIR}/packages)
include(${CMAKE_CURRENT_LIST_DIR}/ArchiveContents.cmake)
if("standin" IN_LIST COMPONENTS)
    list_problems(problems "${files_library}" "${expected_standin}")
    list(LENGTH problems n)
    if(n EQUAL 0)
        fail("the check finds nothing wrong with the library archive against the stand-in archive's list")
    else()
        message(STATUS "${SCRIPT}: the library archive against the stand-in archive's list: ${n} problems, as it must")
    endif()
endif()

# The release's own run of the check, on archives of which one lacks a member.
set(removed include/VOKTParasolid.h)
set(short ${WORK_DIR}/short)
file(MAKE_DIRECTORY ${short}/packages ${short}/library)
foreach(component IN LISTS COMPONENTS)
    if(NOT component STREQUAL "library")
        file(COPY ${zip_${component}} DESTINATION ${short}/packages)
    endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${zip_library} WORKING_DIRECTORY ${short}/library)
file(REMOVE ${short}/library/${removed})
get_filename_component(zip_name ${zip_library} NAME)
file(GLOB members RELATIVE ${short}/library ${short}/library/*)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${short}/packages/${zip_name} --format=zip ${members}
    WORKING_DIRECTORY ${short}/library)
execute_process(COMMAND ${CMAKE_COMMAND} -DARCHIVE_DIR=${short}/packages -DLISTS=${LISTS}
        -P ${CMAKE_CURRENT_LIST_DIR}/ArchiveContents.cmake
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
string(REGEX MATCHALL "[^\n]*(missing|not on the list): [^\n]*" problems "${out}")
if(rc EQUAL 0 OR NOT problems MATCHES "^[^;]*${zip_name}: missing: ${removed}$")
    fail("the release's check on a library archive without ${removed}: ${rc}, not that one problem: ${out}")
else()
    message(STATUS "${SCRIPT}: the release's check fails on a library archive without ${removed}, naming it")
endif()
finish("ArchiveCheck" "problems with the archives")

function(unpack into)
    file(MAKE_DIRECTORY ${into})
    foreach(archive ${ARGN})
        execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${archive} WORKING_DIRECTORY ${into} RESULT_VARIABLE rc)
        if(NOT rc EQUAL 0)
            message(FATAL_ERROR "${SCRIPT}: unpacking ${archive} failed")
        endif()
    endforeach()
endfunction()
string(REPLACE "|" ";" CONSUMER "${CONSUMER}")

# Every archive in one folder.
set(archives)
foreach(component IN LISTS COMPONENTS)
    list(APPEND archives ${zip_${component}})
endforeach()
unpack(${WORK_DIR}/unpacked ${archives})
step(${CMAKE_COMMAND} ${CONSUMER} -DBUILD_DIR=${BUILD_DIR} -DBUILD_TYPE=${BUILD_TYPE} -DPREFIX=${WORK_DIR}/unpacked
    -DWORK_DIR=${WORK_DIR}/consumer -P ${CMAKE_CURRENT_LIST_DIR}/ConsumerBuild.cmake)
message(STATUS "${SCRIPT}: the consumer builds and runs against all archives unpacked in one folder")

# The library without the stand-in archive, the host as a client of the real
# host defines it.
list(REMOVE_ITEM archives ${zip_standin})
unpack(${WORK_DIR}/library ${archives})
unpack(${WORK_DIR}/host ${zip_standin})
step(${CMAKE_COMMAND} ${CONSUMER} -DBUILD_DIR=${BUILD_DIR} -DBUILD_TYPE=${BUILD_TYPE} -DPREFIX=${WORK_DIR}/library
    -DHOST_DIR=${WORK_DIR}/host -DWORK_DIR=${WORK_DIR}/consumer-host -P ${CMAKE_CURRENT_LIST_DIR}/ConsumerBuild.cmake)
message(STATUS "${SCRIPT}: the consumer builds and runs against the library archive with host targets of its own")

# The release archives as a client receives them: CPack's ZIP of each
# install component, packed as scripts/release packs them, and checked as it
# checks them (ArchiveContents.cmake: each archive holds exactly its list, and
# a third-party DLL's notice with it). The check is shown to fail three times:
# on the library archive against the stand-in archive's list, on an archive's
# files without the notices where it carries a third-party DLL, and as
# scripts/release runs it, on a copy of the archives whose library archive
# lacks one member, which it must name. Then
# the consumer builds and runs (ConsumerBuild.cmake) against every archive
# unpacked into one empty folder, and against the library archive (and the
# kit) alone with the host defined by the client, as on the real host:
# targets of its own over the stand-in archive's import libraries, unpacked
# in a folder apart. Last, the README's quick start from the zips runs as
# written, and for msvc its command lines by hand with the kit.
#
#   cmake -DBUILD_DIR=<library build> -DWORK_DIR=<dir> -DBUILD_TYPE=<config>
#         -DLISTS=<build>/archive-lists.cmake
#         -DCONSUMER=<ConsumerBuild.cmake settings, |-separated>
#         [-DREADME=<README.md, whose quick start for the target runs>] -P ArchiveCheck.cmake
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

# Each archive that carries a third-party DLL, its files taken without the notices.
foreach(component IN LISTS COMPONENTS)
    set(without_notices)
    set(carried FALSE)
    foreach(file IN LISTS files_${component})
        if(NOT file MATCHES "/third-party/")
            list(APPEND without_notices "${file}")
        endif()
        get_filename_component(name "${file}" NAME)
        foreach(pair IN LISTS NOTICES)
            string(REGEX REPLACE ">.*" "" dll "${pair}")
            if(name STREQUAL dll)
                set(carried TRUE)
            endif()
        endforeach()
    endforeach()
    notice_problems(problems "${without_notices}")
    list(LENGTH problems n)
    if(carried AND n EQUAL 0)
        fail("the check finds nothing wrong with the ${component} archive's files without the notices")
    elseif(carried)
        message(STATUS "${SCRIPT}: the ${component} archive's files without the notices: ${n} problems, as it must")
    endif()
endforeach()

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

# The README's quick start as written, in a folder that holds the zips and
# the README's client in app/: its commands in a shell, with no WINEPATH, so
# that a Windows program runs with what its build copied beside it. unzip,
# without -o, asks before it replaces a file: each file must be in one
# archive alone. Its question is shown to be seen once, on one archive
# unpacked twice.
if(NOT README)
    return()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/ReadmeText.cmake)
# Runs commands in a shell in the quick start's folder; sets rc and out.
function(run_commands name commands)
    file(WRITE ${start}/${name}.sh "set -e\n${commands}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=WINEPATH bash ${start}/${name}.sh
        WORKING_DIRECTORY ${start} INPUT_FILE /dev/null RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    set(rc ${rc} PARENT_SCOPE)
    set(out "${out}" PARENT_SCOPE)
endfunction()
function(run_readme_text label)
    readme_block(commands ${README} "${label}")
    string(MAKE_C_IDENTIFIER "${label}" name)
    run_commands(${name} "${commands}")
    if(NOT rc EQUAL 0 OR out MATCHES "replace [^\n]*\\?")
        message(FATAL_ERROR "${SCRIPT}: the README's \"${label}\" failed (${rc}):\n${commands}\n${out}")
    endif()
    message(STATUS "${SCRIPT}: the README's \"${label}\" runs as written")
endfunction()

set(start ${WORK_DIR}/quick-start)
file(MAKE_DIRECTORY ${start}/twice)
list(GET COMPONENTS -1 twice)
foreach(pass 1 2)
    execute_process(COMMAND unzip -q ${zip_${twice}} -d ${start}/twice INPUT_FILE /dev/null
        OUTPUT_VARIABLE out ERROR_VARIABLE out)
endforeach()
if(NOT out MATCHES "replace [^\n]*\\?")
    message(FATAL_ERROR "${SCRIPT}: unzip's question is not seen for an archive unpacked twice: ${out}")
endif()
file(REMOVE_RECURSE ${start})
foreach(component IN LISTS COMPONENTS)
    file(COPY ${zip_${component}} DESTINATION ${start})
endforeach()
readme_app(${start}/app ${README} ${PACKAGE_TARGET})
run_readme_text("From the archives, ${PACKAGE_TARGET}")
if(PACKAGE_TARGET STREQUAL "msvc" AND NOT (EXISTS ${start}/voktp/lib/VOKTParasolid.lib
        AND EXISTS ${start}/voktp/lib/VOKTParasolidd.lib))
    message(STATUS "${SCRIPT}: the archives hold one variant: the commands by hand are a release's, with both")
elseif(PACKAGE_TARGET STREQUAL "msvc")
    # The kit's command lines by hand, in the same folder.
    foreach(config Release Debug)
        run_readme_text("By hand with the kit, ${config}")
    endforeach()
    # The Release lines with the debug runtime's import library of the heap:
    # its guard refuses the release objects.
    readme_block(commands ${README} "By hand with the kit, Release")
    string(REPLACE "ucrtbase.lib" "ucrtbased.lib" commands "${commands}")
    run_commands(wrong_heap "${commands}")
    if(rc EQUAL 0 OR NOT out MATCHES "mismatch detected for 'VOKTParasolid_runtime':\n>>> [^\n]* has value release\n>>> [^\n]*ucrtbased\\.lib\\(HeapGuard\\.obj\\) has value debug")
        message(FATAL_ERROR "${SCRIPT}: release objects linked with ucrtbased.lib by hand: not refused (${rc}):\n${out}")
    endif()
    message(STATUS "${SCRIPT}: release objects linked with the debug runtime's ucrtbased.lib are refused")
endif()

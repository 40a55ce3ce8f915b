# The release archives as a client receives them: CPack's ZIP of each
# install component, packed as scripts/release packs them. Each archive must
# hold exactly its list: nothing missing, nothing more (a host header in the
# library archive would shadow the real host SDK's; the kit's runtime support
# is only for clients built on Linux). An archive that carries a third-party
# DLL of NOTICES carries its notice too, which names it. Each check is shown
# to fail once: the list on the library archive against the stand-in
# archive's list, the notices on an archive's files without one. Then the consumer
# builds and runs (ConsumerBuild.cmake) against every archive unpacked into
# one empty folder, and against the library archive (and the kit) alone with
# the host defined by the client, as on the real host: targets of its own over
# the stand-in archive's import libraries, unpacked in a folder apart.
#
#   cmake -DBUILD_DIR=<library build> -DWORK_DIR=<dir> -DBUILD_TYPE=<config>
#         -DPACKAGE_TARGET=<native|win32|msvc> -DVERSION=<x.y.z>
#         -DCOMPONENTS=<components, |-separated; library first>
#         -DFILES_<component>=<the archive's files, |-separated; an entry
#                             ending in / stands for a folder and all in it>
#         -DCONSUMER=<ConsumerBuild.cmake settings, |-separated>
#         [-DNOTICES=<dll>notice, |-separated: a DLL's name and the archive path of its notice>]
#         -P ArchiveCheck.cmake
cmake_minimum_required(VERSION 3.20)

set(SCRIPT ArchiveCheck)
include(${CMAKE_CURRENT_LIST_DIR}/../support/ScriptKit.cmake)
require(BUILD_DIR WORK_DIR BUILD_TYPE PACKAGE_TARGET VERSION COMPONENTS CONSUMER)

string(REPLACE "|" ";" COMPONENTS "${COMPONENTS}")
file(REMOVE_RECURSE ${WORK_DIR})
get_filename_component(cmake_dir ${CMAKE_COMMAND} DIRECTORY)
step(${CMAKE_COMMAND} -E env --unset=VOKTP_SIGN_PKCS12 --unset=VOKTP_SIGN_PASSWORD
        SOURCE_DATE_EPOCH=315532800 ${cmake_dir}/cpack -G ZIP -C ${BUILD_TYPE}
    --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR}/packages)

# The problems of an archive's files against a list: sets <out> to one line
# each, "missing: <entry>" or "not on the list: <file>".
function(list_problems out files expected)
    set(problems)
    set(covered)
    foreach(entry IN LISTS expected)
        set(found FALSE)
        foreach(file IN LISTS files)
            string(FIND "${file}" "${entry}" at)
            if(file STREQUAL entry OR (entry MATCHES "/$" AND at EQUAL 0))
                set(found TRUE)
                list(APPEND covered "${file}")
            endif()
        endforeach()
        if(NOT found)
            list(APPEND problems "missing: ${entry}")
        endif()
    endforeach()
    foreach(file IN LISTS files)
        if(NOT file IN_LIST covered)
            list(APPEND problems "not on the list: ${file}")
        endif()
    endforeach()
    set(${out} "${problems}" PARENT_SCOPE)
endfunction()

# The third-party DLLs among an archive's files that lack their notice: sets
# <out> to one line each.
string(REPLACE "|" ";" NOTICES "${NOTICES}")
function(notice_problems out files)
    set(problems)
    foreach(pair IN LISTS NOTICES)
        string(REPLACE ">" ";" pair "${pair}")
        list(GET pair 0 dll)
        list(GET pair 1 notice)
        foreach(file IN LISTS files)
            get_filename_component(name "${file}" NAME)
            if(name STREQUAL dll AND NOT notice IN_LIST files)
                list(APPEND problems "${file} without its notice ${notice}")
            endif()
        endforeach()
    endforeach()
    set(${out} "${problems}" PARENT_SCOPE)
endfunction()

foreach(component IN LISTS COMPONENTS)
    if(component STREQUAL "library")
        set(zip ${WORK_DIR}/packages/VOKTParasolid-${VERSION}-${PACKAGE_TARGET}.zip)
    else()
        set(zip ${WORK_DIR}/packages/VOKTParasolid-${VERSION}-${PACKAGE_TARGET}-${component}.zip)
    endif()
    set(zip_${component} ${zip})
    if(NOT EXISTS ${zip})
        fail("no archive ${zip}")
        continue()
    endif()
    run(listing ${CMAKE_COMMAND} -E tar tf ${zip})
    lines_of(entries "${listing}")
    set(files_${component})
    foreach(entry IN LISTS entries)
        if(NOT entry STREQUAL "" AND NOT entry MATCHES "/$")
            list(APPEND files_${component} "${entry}")
        endif()
    endforeach()
    string(REPLACE "|" ";" expected_${component} "${FILES_${component}}")
    list_problems(problems "${files_${component}}" "${expected_${component}}")
    foreach(problem IN LISTS problems)
        fail("${zip}: ${problem}")
    endforeach()
    notice_problems(problems "${files_${component}}")
    foreach(problem IN LISTS problems)
        fail("${zip}: ${problem}")
    endforeach()
    # Each notice names the DLLs it is for.
    foreach(pair IN LISTS NOTICES)
        string(REPLACE ">" ";" pair "${pair}")
        list(GET pair 0 dll)
        list(GET pair 1 notice)
        set(carried FALSE)
        foreach(file IN LISTS files_${component})
            get_filename_component(name "${file}" NAME)
            if(name STREQUAL dll)
                set(carried TRUE)
                set(carries_third_party TRUE)
            endif()
        endforeach()
        if(carried AND notice IN_LIST files_${component})
            set(notice_dir ${WORK_DIR}/notices/${component})
            file(MAKE_DIRECTORY ${notice_dir})
            execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${zip} ${notice} WORKING_DIRECTORY ${notice_dir})
            file(READ ${notice_dir}/${notice} text LIMIT 2000)
            string(FIND "${text}" "${dll}" at)
            if(at EQUAL -1)
                fail("${zip}: ${notice} does not name ${dll}")
            endif()
        endif()
    endforeach()
    list(LENGTH files_${component} n)
    message(STATUS "${SCRIPT}: ${zip}: ${n} files")
endforeach()
# An archive whose third-party DLLs are there without their notices fails.
foreach(component IN LISTS COMPONENTS)
    set(without_notices)
    foreach(file IN LISTS files_${component})
        if(NOT file MATCHES "^share/doc/VOKTParasolid/third-party/")
            list(APPEND without_notices "${file}")
        endif()
    endforeach()
    notice_problems(problems "${without_notices}")
    if(problems)
        list(LENGTH problems n)
        message(STATUS "${SCRIPT}: the ${component} archive's files without the notices: ${n} problems, as it must")
        set(notices_shown TRUE)
    endif()
endforeach()
if(carries_third_party AND NOT notices_shown)
    fail("the check finds no third-party DLL without its notice in the archives' files without the notices")
endif()
if("standin" IN_LIST COMPONENTS)
    list_problems(problems "${files_library}" "${expected_standin}")
    list(LENGTH problems n)
    if(n EQUAL 0)
        fail("the check finds nothing wrong with the library archive against the stand-in archive's list")
    else()
        message(STATUS "${SCRIPT}: the library archive against the stand-in archive's list: ${n} problems, as it must")
    endif()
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

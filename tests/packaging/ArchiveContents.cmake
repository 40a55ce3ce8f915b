# The release archives of one target against their lists: each must hold
# exactly its list, nothing missing and nothing more (a host header in the
# library archive would shadow the real host SDK's; the kit's runtime support
# is only for clients built on Linux), and an archive that carries a
# third-party DLL of NOTICES carries its notice too, which names it. One line
# per problem, naming the archive and the member ("missing: <entry>", "not on
# the list: <file>", "<file> without its notice <notice>").
# scripts/release runs it on what it packed; ArchiveCheck.cmake includes it
# for the archives the tests pack, and reads zip_<component>,
# files_<component> and expected_<component> after it.
#
#   cmake -DARCHIVE_DIR=<folder of the archives> -DLISTS=<build>/archive-lists.cmake
#         -P ArchiveContents.cmake
#
# The lists file (written by tests/packaging/CMakeLists.txt into the build
# folder) sets VERSION, PACKAGE_TARGET, COMPONENTS and FILES_<component>, an
# archive's files, where an entry ending in / stands for a folder and all in
# it, and NOTICES, each third-party DLL's name and its notice's path in an
# archive (<dll>><notice>).
cmake_minimum_required(VERSION 3.20)

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    set(SCRIPT ArchiveContents)
    include(${CMAKE_CURRENT_LIST_DIR}/../support/ScriptKit.cmake)
endif()
require(ARCHIVE_DIR LISTS)
include(${LISTS})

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
        set(zip ${ARCHIVE_DIR}/VOKTParasolid-${VERSION}-${PACKAGE_TARGET}.zip)
    else()
        set(zip ${ARCHIVE_DIR}/VOKTParasolid-${VERSION}-${PACKAGE_TARGET}-${component}.zip)
    endif()
    set(zip_${component} ${zip})
    set(expected_${component} "${FILES_${component}}")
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
    list_problems(problems "${files_${component}}" "${expected_${component}}")
    foreach(problem IN LISTS problems)
        fail("${zip}: ${problem}")
    endforeach()
    notice_problems(problems "${files_${component}}")
    foreach(problem IN LISTS problems)
        fail("${zip}: ${problem}")
    endforeach()
    # Each notice that is there names the DLLs it is for.
    foreach(pair IN LISTS NOTICES)
        string(REPLACE ">" ";" pair "${pair}")
        list(GET pair 0 dll)
        list(GET pair 1 notice)
        set(carried FALSE)
        foreach(file IN LISTS files_${component})
            get_filename_component(name "${file}" NAME)
            if(name STREQUAL dll)
                set(carried TRUE)
            endif()
        endforeach()
        if(carried AND notice IN_LIST files_${component})
            set(unpacked ${ARCHIVE_DIR}/.notices-${component})
            file(MAKE_DIRECTORY ${unpacked})
            execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${zip} ${notice} WORKING_DIRECTORY ${unpacked})
            file(READ ${unpacked}/${notice} text LIMIT 2000)
            file(REMOVE_RECURSE ${unpacked})
            string(FIND "${text}" "${dll}" at)
            if(at EQUAL -1)
                fail("${zip}: ${notice} does not name ${dll}")
            endif()
        endif()
    endforeach()
    list(LENGTH files_${component} n)
    message(STATUS "${SCRIPT}: ${zip}: ${n} files")
endforeach()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    finish("ArchiveContents" "problems with the archives")
endif()

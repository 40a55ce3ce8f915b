# The version resource of every Windows module this project ships (the
# library, its debug variant, the stand-ins and the doubles of the debug
# runtime; not the GCC runtime DLLs, which are not ours), from one place:
#
#   voktp_version_resource(<target> DESCRIPTION <text>)
#
# gives the DLL <target> the resource of cmake/VersionResource.rc.in: the
# project's version with VOKTP_BUILD_NUMBER as its fourth part, the copyright
# line of LICENSE and its holder as the company, the file's own name, and
# <text> as its description. A module built for the debug runtime (the debug
# variant, /MDd) is flagged VS_FF_DEBUG and its description says so, so that
# the file's properties tell the two variants apart; the flag says which
# runtime a client pairs it with, so a mingw module never carries it.
# Does nothing off Windows.
include_guard(GLOBAL)

set(VOKTP_BUILD_NUMBER 0 CACHE STRING
    "The build number, the fourth part of the modules' file and product version (0 to 65535)")
if(NOT VOKTP_BUILD_NUMBER MATCHES "^[0-9]+$" OR VOKTP_BUILD_NUMBER GREATER 65535)
    message(FATAL_ERROR "VOKTP_BUILD_NUMBER: a number from 0 to 65535, not '${VOKTP_BUILD_NUMBER}'")
endif()
# Leading zeros would make the string version differ from the fixed one.
math(EXPR VOKTP_BUILD_NUMBER_VALUE "${VOKTP_BUILD_NUMBER}")
set(VOKTP_FILE_VERSION ${PROJECT_VERSION}.${VOKTP_BUILD_NUMBER_VALUE})

file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE _voktp_copyright REGEX "^Copyright " LIMIT_COUNT 1)
if(NOT _voktp_copyright MATCHES "^Copyright (\\([cC]\\) )?[0-9, -]+ (.+)$")
    message(FATAL_ERROR "LICENSE: no line 'Copyright (c) <years> <holder>' to take the version resource's copyright from")
endif()
set(VOKTP_LEGAL_COPYRIGHT "${_voktp_copyright}")
set(VOKTP_COMPANY_NAME "${CMAKE_MATCH_2}")
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
if(WIN32)
    # In file scope: CMake enables no language from within a function.
    enable_language(RC)
endif()

function(voktp_version_resource target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "DESCRIPTION" "")
    if(NOT WIN32)
        return()
    endif()
    if(NOT arg_DESCRIPTION)
        message(FATAL_ERROR "voktp_version_resource(${target}): no DESCRIPTION")
    endif()
    # Only a module of the Microsoft-ABI build has a runtime of its own to say;
    # its MSVC_RUNTIME_LIBRARY is set by then where it is not the build's.
    set(runtime "")
    if(VOKTP_MSVC_ABI)
        get_target_property(runtime ${target} MSVC_RUNTIME_LIBRARY)
        if(NOT runtime)
            set(runtime ${VOKTP_MSVC_RUNTIME})
        endif()
    endif()
    if(runtime STREQUAL "MultiThreadedDebugDLL")
        set(VOKTP_RC_FILE_FLAGS VS_FF_DEBUG)
        set(VOKTP_RC_DESCRIPTION "${arg_DESCRIPTION} (Debug: for clients of the debug runtime, /MDd)")
    else()
        set(VOKTP_RC_FILE_FLAGS 0)
        set(VOKTP_RC_DESCRIPTION "${arg_DESCRIPTION}")
    endif()
    # The names come from the target's own properties when the build writes
    # the file, so that an OUTPUT_NAME set after this call still holds.
    set(VOKTP_RC_INTERNAL_NAME "$<TARGET_FILE_BASE_NAME:${target}>")
    set(VOKTP_RC_FILE_NAME "$<TARGET_FILE_NAME:${target}>")
    set(configured ${CMAKE_CURRENT_BINARY_DIR}/${target}-version.rc.in)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/VersionResource.rc.in ${configured} @ONLY)
    set(resource ${CMAKE_CURRENT_BINARY_DIR}/${target}-version.rc)
    file(GENERATE OUTPUT ${resource} INPUT ${configured} TARGET ${target})
    set_source_files_properties(${resource} PROPERTIES GENERATED TRUE)
    target_sources(${target} PRIVATE ${resource})
endfunction()

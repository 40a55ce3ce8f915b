# The stand-in targets of both ABIs, each declared and installed here:
#
#   voktp_standin(<name> <SHARED|STATIC> [HEADERS <header>...] [SOURCES <source>...])
#
# - a host library (one of VOKTP_HOST_LIBRARIES): a DLL
#   named exactly as the real one, built from the host/ declarations with
#   <NAME>_BUILD defined, over VOKTStandin;
# - VOKTStandin, the world they share, with HEADERS: its control interface,
#   which a client finds as "VOKTStandin.h" on every target, in
#   include/VOKTStandin/ of the package; this build's programs in a copy of
#   that set (standin/include of the build), so that they see what a client
#   sees.
#
# Each is installed in the component standin, as the export set
# VOKTParasolidStandinTargets, and named VOKTParasolid::<name> as in the
# installed package. Each ABI declares its stand-ins with this function, in
# standin/CMakeLists.txt and standin/msvc/CMakeLists.txt.
include_guard(GLOBAL)

function(voktp_standin name kind)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "HEADERS;SOURCES")
    add_library(${name} ${kind} ${arg_SOURCES})
    add_library(VOKTParasolid::${name} ALIAS ${name})
    string(TOUPPER ${name} macro)
    target_compile_definitions(${name} PRIVATE ${macro}_BUILD)
    target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/host>)
    if(NOT name STREQUAL "VOKTStandin")
        target_link_libraries(${name} PRIVATE VOKTStandin)
    endif()
    target_link_libraries(${name} PRIVATE $<BUILD_INTERFACE:voktp_flags>)
    if(WIN32)
        set_target_properties(${name} PROPERTIES PREFIX "")
    endif()
    if(VOKTP_MSVC_ABI AND kind STREQUAL "SHARED")
        # The host ships its DLLs for the release runtime, whatever the client's.
        set_target_properties(${name} PROPERTIES MSVC_RUNTIME_LIBRARY MultiThreadedDLL)
        voktp_msvc_module(${name})
    endif()
    # A stand-in carries a host library's name: its file properties say that
    # it is not the host's DLL.
    if(kind STREQUAL "SHARED" AND name STREQUAL "VOKTStandin")
        voktp_version_resource(${name} DESCRIPTION "Stand-in host for tests: the world the stand-ins share (journal, scripted faults, accounting)")
    elseif(kind STREQUAL "SHARED")
        voktp_version_resource(${name} DESCRIPTION "Stand-in for the host library ${name}, for tests without the real host: not the host's DLL")
    endif()

    set(staged ${PROJECT_BINARY_DIR}/standin/include)
    foreach(header IN LISTS arg_HEADERS)
        get_filename_component(file ${header} NAME)
        configure_file(${header} ${staged}/${file} COPYONLY)
    endforeach()
    if(arg_HEADERS)
        target_include_directories(${name} PUBLIC
            $<BUILD_INTERFACE:${staged}> $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/VOKTStandin>)
    endif()

    if(NOT VOKTP_INSTALL)
        return()
    endif()
    if(UNIX AND NOT APPLE)
        # Installed side by side, each library finds the others next to
        # itself; so they do in the build's lib/, and the build folder is in
        # no library (two builds in two folders give the same bytes).
        set_target_properties(${name} PROPERTIES INSTALL_RPATH "$ORIGIN" BUILD_WITH_INSTALL_RPATH ON)
    endif()
    install(TARGETS ${name} EXPORT VOKTParasolidStandinTargets
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT standin
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT standin NAMELINK_COMPONENT standin
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT standin
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
    install(FILES ${arg_HEADERS} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/VOKTStandin COMPONENT standin)
endfunction()

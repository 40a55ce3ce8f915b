# What `cmake --install` puts under a prefix, in two components:
# - library: VOKTParasolid, its public header, version header and owners
#   companion, the host declarations the public header includes, on Windows
#   the GCC runtime DLLs (the Microsoft-ABI DLL: its PDB instead), LICENSE,
#   README and CHANGELOG in share/doc/VOKTParasolid,
#   and the CMake package VOKTParasolid (target VOKTParasolid::VOKTParasolid);
#   in a cross build also, under share/VOKTParasolid, the toolchain file the
#   package was built with and the wine launcher that the toolchain names;
# - standin: the stand-in host libraries and their control interface, as the
#   export set VOKTParasolidStandinTargets of the same package, for clients
#   that test without the real host.
# Both install the package's config file, so that find_package can name a
# component that is missing.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(VOKTP_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/VOKTParasolid)
set(VOKTP_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/VOKTParasolid)
set(VOKTP_STANDIN_TARGETS VOKTStandin VOKTMerix VOKTMerixC VOKTop VOKTopParasolidC)

if(UNIX AND NOT APPLE)
    # Installed side by side, each library finds the others next to itself;
    # so they do in the build's lib/, and the build folder is in no library
    # (two builds in two folders give the same bytes).
    set_target_properties(VOKTParasolid ${VOKTP_STANDIN_TARGETS} PROPERTIES
        INSTALL_RPATH "$ORIGIN" BUILD_WITH_INSTALL_RPATH ON)
endif()

install(TARGETS VOKTParasolid EXPORT VOKTParasolidTargets
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT library
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT library NAMELINK_COMPONENT library
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT library
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
# The host headers go beside the public header, which includes them by bare
# name; a client on the real host gets the declarations the library was built
# against.
install(FILES
        ${PROJECT_SOURCE_DIR}/include/VOKTParasolid.h
        ${PROJECT_SOURCE_DIR}/include/VOKTParasolidOwners.h
        ${VOKTP_GENERATED_INCLUDE_DIR}/VOKTParasolidVersion.h
        ${PROJECT_SOURCE_DIR}/host/VOKTMerix.h
        ${PROJECT_SOURCE_DIR}/host/VOKTMerixC.h
        ${PROJECT_SOURCE_DIR}/host/VOKTop.h
        ${PROJECT_SOURCE_DIR}/host/VOKTopParasolidC.h
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT library)

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/CHANGELOG.md
    DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT library)

if(WIN32 AND NOT VOKTP_MSVC_ABI)
    # The DLLs link the GCC runtime as DLLs (so that host exceptions cross
    # module boundaries); a client's process needs them beside ours.
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-libgcc-file-name
        OUTPUT_VARIABLE _voktp_libgcc OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(_voktp_gccdir "${_voktp_libgcc}" DIRECTORY)
    find_file(VOKTP_LIBGCC_DLL libgcc_s_dw2-1.dll PATHS ${_voktp_gccdir} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    find_file(VOKTP_LIBSTDCXX_DLL libstdc++-6.dll PATHS ${_voktp_gccdir} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    find_file(VOKTP_WINPTHREAD_DLL libwinpthread-1.dll PATHS /usr/i686-w64-mingw32/lib
        NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    foreach(_dll VOKTP_LIBGCC_DLL VOKTP_LIBSTDCXX_DLL VOKTP_WINPTHREAD_DLL)
        if(NOT ${_dll})
            message(FATAL_ERROR "${_dll}: GCC runtime DLL not found (looked in ${_voktp_gccdir} and /usr/i686-w64-mingw32/lib)")
        endif()
    endforeach()
    install(FILES ${VOKTP_LIBGCC_DLL} ${VOKTP_LIBSTDCXX_DLL} ${VOKTP_WINPTHREAD_DLL}
        DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT library)
endif()

if(CMAKE_CROSSCOMPILING)
    # A cross client builds with the same toolchain file and runs its programs
    # with the launcher, which finds the package's DLLs from there.
    file(REAL_PATH "${CMAKE_TOOLCHAIN_FILE}" _voktp_toolchain)
    install(FILES ${_voktp_toolchain} DESTINATION ${VOKTP_SHARE_DIR} COMPONENT library)
    install(PROGRAMS ${PROJECT_SOURCE_DIR}/cmake/wine-run DESTINATION ${VOKTP_SHARE_DIR} COMPONENT library)
endif()

install(EXPORT VOKTParasolidTargets
    NAMESPACE VOKTParasolid::
    DESTINATION ${VOKTP_PACKAGE_DIR}
    COMPONENT library)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/VOKTParasolidConfig.cmake.in
    ${PROJECT_BINARY_DIR}/VOKTParasolidConfig.cmake
    INSTALL_DESTINATION ${VOKTP_PACKAGE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/VOKTParasolidConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
foreach(_voktp_component library standin)
    install(FILES
            ${PROJECT_BINARY_DIR}/VOKTParasolidConfig.cmake
            ${PROJECT_BINARY_DIR}/VOKTParasolidConfigVersion.cmake
        DESTINATION ${VOKTP_PACKAGE_DIR} COMPONENT ${_voktp_component})
endforeach()

if(VOKTP_MSVC_ABI)
    # standin/msvc installs its host DLLs into the same export set, and
    # cmake/msvc/Install.cmake the runtime pieces a client of this toolchain links.
    include(${PROJECT_SOURCE_DIR}/cmake/msvc/Install.cmake)
else()
    install(TARGETS ${VOKTP_STANDIN_TARGETS} EXPORT VOKTParasolidStandinTargets
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT standin
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT standin NAMELINK_COMPONENT standin
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT standin
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
    install(FILES ${PROJECT_SOURCE_DIR}/standin/control/VOKTStandin.h ${PROJECT_SOURCE_DIR}/standin/control/VOKTHostCalls.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT standin)
endif()
install(EXPORT VOKTParasolidStandinTargets
    NAMESPACE VOKTParasolid::
    DESTINATION ${VOKTP_PACKAGE_DIR}
    COMPONENT standin)

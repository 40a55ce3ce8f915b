# What `cmake --install` puts under a prefix, in components, each of which
# CPack packs into an archive of its own (cmake/Package.cmake):
# - library: what a client installs with its program: VOKTParasolid, its
#   public header, version header and owners companion, on Windows the GCC
#   runtime DLLs (the Microsoft-ABI DLL: its PDB instead), LICENSE, README,
#   CHANGELOG and the HTML reference (html/) in share/doc/VOKTParasolid, and
#   the CMake package VOKTParasolid (target VOKTParasolid::VOKTParasolid).
#   Not the host's headers: a client of the real host has the host SDK's
#   own, which these would shadow;
# - standin: the stand-in host libraries, the host headers they implement
#   (in include/, where the public header finds them by bare name), their
#   control interface (in include/VOKTStandin/), what they need to run, as
#   the export set VOKTParasolidStandinTargets of the same package, for
#   clients that test without the real host;
# - kit, in a cross build: what a client built on Linux with this package's
#   toolchain needs: under share/VOKTParasolid the toolchain file the package
#   was built with and the wine launcher that the toolchain names, and in the
#   Microsoft-ABI build the runtime support that takes the vendor CRT's place
#   (cmake/msvc/Install.cmake). A client of the vendor's toolchain needs none.
# The package's config and version files are the library's alone, so that
# the archives unpacked into one folder hold each file once; the standin and
# kit components add their targets files beside them, which the config picks
# up where they are.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# The target's name in the archives' names (cmake/Package.cmake), which the
# package's messages give too.
if(VOKTP_MSVC_ABI)
    set(VOKTP_PACKAGE_TARGET msvc)
elseif(WIN32)
    set(VOKTP_PACKAGE_TARGET win32)
else()
    set(VOKTP_PACKAGE_TARGET native)
endif()

set(VOKTP_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/VOKTParasolid)
set(VOKTP_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/VOKTParasolid)
if(UNIX AND NOT APPLE)
    # Installed side by side, the library finds the stand-ins next to itself
    # (standin/Standin.cmake says the same of them); so it does in the
    # build's lib/, and the build folder is in no library (two builds in two
    # folders give the same bytes).
    set_target_properties(VOKTParasolid PROPERTIES INSTALL_RPATH "$ORIGIN" BUILD_WITH_INSTALL_RPATH ON)
endif()

install(TARGETS VOKTParasolid EXPORT VOKTParasolidTargets
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT library
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT library NAMELINK_COMPONENT library
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT library
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES
        ${PROJECT_SOURCE_DIR}/include/VOKTParasolid.h
        ${PROJECT_SOURCE_DIR}/include/VOKTParasolidOwners.h
        ${VOKTP_GENERATED_INCLUDE_DIR}/VOKTParasolidVersion.h
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT library)
# The host headers go beside the public header, which includes them by bare
# name, with the stand-ins that implement them: on the real host they come
# from the host's SDK.
set(_voktp_host_headers)
foreach(_voktp_host IN LISTS VOKTP_HOST_LIBRARIES)
    list(APPEND _voktp_host_headers ${PROJECT_SOURCE_DIR}/host/${_voktp_host}.h)
endforeach()
install(FILES ${_voktp_host_headers} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT standin)

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/CHANGELOG.md
    DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT library)
if(TARGET docs)
    # The reference, so that a client reads the contract without the sources.
    install(DIRECTORY ${VOKTP_REFERENCE_HTML}/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/html COMPONENT library)
endif()

if(WIN32 AND NOT VOKTP_MSVC_ABI)
    # A client's process needs the GCC runtime DLLs beside ours, and gets
    # their licences with them. The stand-in archive, which holds no such DLL
    # here and is unpacked beside this one, carries no copy: the archives
    # unzip into one folder without a question.
    install(FILES ${VOKTP_MINGW_RUNTIME_DLLS} DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT library)
    install(FILES ${VOKTP_MINGW_RUNTIME_NOTICE_FILES} DESTINATION ${VOKTP_THIRD_PARTY_DIR} COMPONENT library)
endif()

# The components, and those that CPack packs (cmake/Package.cmake).
set(VOKTP_COMPONENTS library standin)
if(CMAKE_CROSSCOMPILING)
    list(APPEND VOKTP_COMPONENTS kit)
    # A cross client builds with the same toolchain file and runs its programs
    # with the launcher, which finds the package's DLLs from there.
    file(REAL_PATH "${CMAKE_TOOLCHAIN_FILE}" _voktp_toolchain)
    install(FILES ${_voktp_toolchain} DESTINATION ${VOKTP_SHARE_DIR} COMPONENT kit)
    install(PROGRAMS ${PROJECT_SOURCE_DIR}/cmake/wine-run DESTINATION ${VOKTP_SHARE_DIR} COMPONENT kit)
endif()

install(EXPORT VOKTParasolidTargets
    NAMESPACE VOKTParasolid::
    DESTINATION ${VOKTP_PACKAGE_DIR}
    COMPONENT library)
# The host libraries' names as the config file writes them: a word each.
string(JOIN " " _voktp_host_names ${VOKTP_HOST_LIBRARIES})
string(JOIN ", " _voktp_public_host_names ${VOKTP_PUBLIC_HOST_LIBRARIES})
# The DLLs beside the library's that it loads at run time, which the config
# declares as such.
set(_voktp_library_runtime_dlls)
if(WIN32 AND NOT VOKTP_MSVC_ABI)
    set(_voktp_library_runtime_dlls ${VOKTP_MINGW_RUNTIME_NAMES})
endif()
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/VOKTParasolidConfig.cmake.in
    ${PROJECT_BINARY_DIR}/VOKTParasolidConfig.cmake
    INSTALL_DESTINATION ${VOKTP_PACKAGE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/VOKTParasolidConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES
        ${PROJECT_BINARY_DIR}/VOKTParasolidConfig.cmake
        ${PROJECT_BINARY_DIR}/VOKTParasolidConfigVersion.cmake
    DESTINATION ${VOKTP_PACKAGE_DIR} COMPONENT library)

if(VOKTP_MSVC_ABI)
    # The runtime pieces a client of this toolchain links.
    include(${PROJECT_SOURCE_DIR}/cmake/msvc/Install.cmake)
endif()
# The stand-ins install themselves into this export set (standin/Standin.cmake).
install(EXPORT VOKTParasolidStandinTargets
    NAMESPACE VOKTParasolid::
    DESTINATION ${VOKTP_PACKAGE_DIR}
    COMPONENT standin)

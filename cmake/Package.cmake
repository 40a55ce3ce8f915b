# The release archives, made by CPack's ZIP generator from the install
# components (cmake/Install.cmake, VOKTP_COMPONENTS), per target:
#   VOKTParasolid-<version>-<target>.zip          the component library: what a
#                                                 client ships and builds against
#   VOKTParasolid-<version>-<target>-standin.zip  the component standin: the
#                                                 stand-in host, for testing
#   VOKTParasolid-<version>-<target>-kit.zip      the component kit (cross
#                                                 targets): the toolchain file,
#                                                 the launcher and, for msvc, the
#                                                 runtime support of a client
#                                                 built on Linux
# Each holds its files from the prefix down (bin/, lib/, include/, share/),
# so that all unpacked into one folder are a prefix that find_package reads.
# With SOURCE_DATE_EPOCH set, CPack gives every member that time, so that two
# releases of one commit give the same bytes (scripts/release sets it).
#   cpack -G ZIP --config <build>/CPackConfig.cmake -B <folder>

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${VOKTP_COMPONENTS})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(_voktp_archive ${PROJECT_NAME}-${PROJECT_VERSION}-${VOKTP_PACKAGE_TARGET})
set(CPACK_PACKAGE_FILE_NAME ${_voktp_archive})
set(CPACK_ARCHIVE_LIBRARY_FILE_NAME ${_voktp_archive})
set(CPACK_ARCHIVE_STANDIN_FILE_NAME ${_voktp_archive}-standin)
set(CPACK_ARCHIVE_KIT_FILE_NAME ${_voktp_archive}-kit)
# The library's modules are signed in the staging folder, so that the
# archive holds them signed (cmake/SignModules.cmake).
set(CPACK_VOKTP_SIGN_MODULES ${PROJECT_SOURCE_DIR}/scripts/sign-modules)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/SignModules.cmake)
include(CPack)

# The release archives, made by CPack's ZIP generator from the install
# components (cmake/Install.cmake), one pair per target:
#   VOKTParasolid-<version>-<target>.zip          the component library: what a
#                                                 client ships and builds against
#   VOKTParasolid-<version>-<target>-standin.zip  the component standin: the
#                                                 stand-in host, for testing
# Each holds its files from the prefix down (bin/, lib/, include/, share/),
# so that both unpacked into one folder are a prefix that find_package reads.
#   cpack -G ZIP --config <build>/CPackConfig.cmake -B <folder>
if(VOKTP_MSVC_ABI)
    set(VOKTP_PACKAGE_TARGET msvc)
elseif(WIN32)
    set(VOKTP_PACKAGE_TARGET win32)
else()
    set(VOKTP_PACKAGE_TARGET native)
endif()

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL library standin)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(_voktp_archive ${PROJECT_NAME}-${PROJECT_VERSION}-${VOKTP_PACKAGE_TARGET})
set(CPACK_PACKAGE_FILE_NAME ${_voktp_archive})
set(CPACK_ARCHIVE_LIBRARY_FILE_NAME ${_voktp_archive})
set(CPACK_ARCHIVE_STANDIN_FILE_NAME ${_voktp_archive}-standin)
include(CPack)

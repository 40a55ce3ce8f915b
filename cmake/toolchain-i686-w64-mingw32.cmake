# 32-bit Windows through mingw-w64 with posix threads; tests run under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The GCC runtime stays in DLLs (the default): with a static runtime in each
# DLL, an exception thrown in one DLL cannot be caught in another. This
# project's own flags are in cmake/BuildFlags.cmake.

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run)

# Installed in a package (share/VOKTParasolid), the package's prefix joins the
# cross root, so that find_package(VOKTParasolid) finds it there.
get_filename_component(_voktp_package_prefix "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
if(EXISTS "${_voktp_package_prefix}/lib/cmake/VOKTParasolid/VOKTParasolidConfig.cmake"
        AND NOT _voktp_package_prefix IN_LIST CMAKE_FIND_ROOT_PATH)
    list(APPEND CMAKE_FIND_ROOT_PATH "${_voktp_package_prefix}")
endif()

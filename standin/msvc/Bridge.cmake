# VOKTStandinBridge.dll and the stand-in world, built by mingw from this same
# source tree as a build of its own inside this one (VOKTP_BRIDGE_ONLY: the
# stand-ins and the bridge, nothing else), so that this build needs no other
# to have run. Its install step puts the DLLs (the bridge, VOKTStandin.dll,
# the GCC runtime) beside this build's programs, and the bridge's import
# library in lib/; this build's install runs the same step for the package's
# component standin.
#
# VOKTP_BRIDGE_IMPORT_LIBRARY: what a module of this build links to call the
# bridge.
include(ExternalProject)

set(_mingw ${PROJECT_BINARY_DIR}/mingw-standin)
set(VOKTP_BRIDGE_IMPORT_LIBRARY ${PROJECT_BINARY_DIR}/lib/VOKTStandinBridge.lib)

ExternalProject_Add(voktp_mingw_standin
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${_mingw}
    INSTALL_DIR ${PROJECT_BINARY_DIR}
    CMAKE_ARGS
        -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/toolchain-i686-w64-mingw32.cmake
        -DCMAKE_BUILD_TYPE=Debug
        -DCMAKE_INSTALL_PREFIX=<INSTALL_DIR>
        -DVOKTP_BRIDGE_ONLY=ON
        -DVOKTP_BUILD_NUMBER=${VOKTP_BUILD_NUMBER}
        -DVOKTP_DLLTOOL=${VOKTP_DLLTOOL}
        -DVOKTP_UBSAN_TRAP=${VOKTP_UBSAN_TRAP}
        # Its debug information names the sources relative to the tree and
        # this build's folder as "build", as the Microsoft-ABI modules do.
        "-DCMAKE_CXX_FLAGS=-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=build"
    # The stand-in sources change without this build knowing: let mingw's
    # build decide each time.
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${VOKTP_BRIDGE_IMPORT_LIBRARY}
    USES_TERMINAL_BUILD ON)

if(VOKTP_INSTALL)
    install(SCRIPT ${_mingw}/cmake_install.cmake COMPONENT standin)
    # The bridge as a client's target, with the DLLs it loads (the world and
    # the GCC runtime) and the debug runtime's doubles (debugruntime/).
    include(${PROJECT_SOURCE_DIR}/cmake/MingwRuntime.cmake)
    set(_voktp_bridge_dlls VOKTStandin.dll ${VOKTP_MINGW_RUNTIME_NAMES})
    set(_voktp_doubles)
    foreach(_double _release IN ZIP_LISTS VOKTP_MSVC_DEBUG_RUNTIME_DLLS VOKTP_MSVC_RUNTIME_DLLS)
        if(NOT _double STREQUAL _release)
            list(APPEND _voktp_doubles ${_double}.dll)
        endif()
    endforeach()
    configure_file(${CMAKE_CURRENT_LIST_DIR}/VOKTParasolidStandinBridge.cmake.in
        ${PROJECT_BINARY_DIR}/VOKTParasolidStandinBridge.cmake @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/VOKTParasolidStandinBridge.cmake
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/VOKTParasolid COMPONENT standin)
endif()

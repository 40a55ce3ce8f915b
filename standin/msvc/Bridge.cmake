# VOKTStandinBridge.dll and the stand-in world, built by mingw from this same
# source tree (standin/bridge) as a build of its own inside this one, so that
# this build needs no other to have run. The DLLs it needs at run time (the
# bridge, VOKTStandin.dll, the GCC runtime) land beside this build's
# programs; the import library comes from the bridge's module definition.
#
# VOKTP_BRIDGE_IMPORT_LIBRARY: what a module of this build links to call the
# bridge; VOKTP_BRIDGE_RUNTIME_DLLS: the DLLs that then come with it.
include(ExternalProject)

find_program(VOKTP_MINGW_CXX NAMES i686-w64-mingw32-g++-posix REQUIRED)
execute_process(COMMAND ${VOKTP_MINGW_CXX} -print-libgcc-file-name
    OUTPUT_VARIABLE _libgcc OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
get_filename_component(_gcc_dir ${_libgcc} DIRECTORY)

set(_mingw ${PROJECT_BINARY_DIR}/mingw-standin)
set(_bin ${PROJECT_BINARY_DIR}/bin)
set(VOKTP_BRIDGE_IMPORT_LIBRARY ${PROJECT_BINARY_DIR}/msvc-imports/VOKTStandinBridge.lib)

set(VOKTP_BRIDGE_RUNTIME_DLLS
    ${_bin}/VOKTStandinBridge.dll ${_bin}/VOKTStandin.dll
    ${_bin}/libgcc_s_dw2-1.dll ${_bin}/libstdc++-6.dll ${_bin}/libwinpthread-1.dll)

ExternalProject_Add(voktp_mingw_standin
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${_mingw}
    CMAKE_ARGS
        -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/toolchain-i686-w64-mingw32.cmake
        -DCMAKE_BUILD_TYPE=Debug
        -DVOKTP_UBSAN_TRAP=${VOKTP_UBSAN_TRAP}
        -DVOKTP_BUILD_TESTS=OFF
        -DVOKTP_BUILD_EXAMPLES=OFF
    BUILD_COMMAND ${CMAKE_COMMAND} --build ${_mingw} --target VOKTStandinBridge
    INSTALL_COMMAND ${CMAKE_COMMAND} -E make_directory ${_bin} ${PROJECT_BINARY_DIR}/msvc-imports
    COMMAND ${CMAKE_COMMAND} -E copy_if_different
        ${_mingw}/bin/VOKTStandinBridge.dll ${_mingw}/bin/VOKTStandin.dll
        ${_gcc_dir}/libgcc_s_dw2-1.dll ${_gcc_dir}/libstdc++-6.dll /usr/i686-w64-mingw32/lib/libwinpthread-1.dll
        ${_bin}
    COMMAND ${VOKTP_DLLTOOL} -m i386 -k -D VOKTStandinBridge.dll -d ${_mingw}/bin/VOKTStandinBridge.def
        -l ${VOKTP_BRIDGE_IMPORT_LIBRARY}
    # The stand-in sources change without this build knowing: let mingw's
    # build decide each time.
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${VOKTP_BRIDGE_IMPORT_LIBRARY}
    USES_TERMINAL_BUILD ON)


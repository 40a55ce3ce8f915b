# 32-bit Windows in the Microsoft C++ ABI: clang-cl 22 and lld-link 22, with no
# vendor SDK, header or library. The modules of this build link the
# runtime-support static libraries and the runtime import libraries through
# voktp_msvc_module() (cmake/msvc/MsvcModule.cmake), but for the binary
# check's fixtures (tests/abi), each of which links by hand what its rule
# needs; a client links the installed runtime targets. Tests run under wine,
# with wine's ucrtbase.dll and vcruntime140.dll as the dynamic runtime.
#
# Version 22, not an older clang: clang 14 puts the scalar deleting destructor
# in a vftable where this ABI has the vector deleting destructor.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(VOKTP_LLVM_SUFFIX -22)
set(CMAKE_C_COMPILER clang-cl${VOKTP_LLVM_SUFFIX})
set(CMAKE_CXX_COMPILER clang-cl${VOKTP_LLVM_SUFFIX})
set(CMAKE_C_COMPILER_TARGET i686-pc-windows-msvc)
set(CMAKE_CXX_COMPILER_TARGET i686-pc-windows-msvc)
set(CMAKE_LINKER lld-link${VOKTP_LLVM_SUFFIX})
set(CMAKE_AR llvm-lib${VOKTP_LLVM_SUFFIX})
set(CMAKE_RC_COMPILER llvm-rc${VOKTP_LLVM_SUFFIX})
set(CMAKE_MT llvm-mt${VOKTP_LLVM_SUFFIX})

# No system root: nothing of the host system's headers or libraries belongs
# here. Installed in a package (share/VOKTParasolid), the package's prefix is
# the cross root, so that find_package(VOKTParasolid) finds it there.
set(CMAKE_FIND_ROOT_PATH /nonexistent)
get_filename_component(_voktp_package_prefix "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
if(EXISTS "${_voktp_package_prefix}/lib/cmake/VOKTParasolid/VOKTParasolidConfig.cmake")
    set(CMAKE_FIND_ROOT_PATH "${_voktp_package_prefix}")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The compiler check links no executable: there is no kernel32.lib or CRT
# to link one with before voktp_msvc_module() provides them.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
set(CMAKE_C_STANDARD_LIBRARIES "" CACHE STRING "" FORCE)
set(CMAKE_CXX_STANDARD_LIBRARIES "" CACHE STRING "" FORCE)

# The flags that every build with this toolchain needs, this project's and a
# client's of the installed package alike; what only this project's own
# build asks for (reproducible bytes, warnings, sanitizers) is in
# cmake/BuildFlags.cmake, which also carries a change here into a build
# folder configured before it.
#
# /GS, /guard:cf: stack cookies and Control Flow Guard, as the vendor's
#   toolchain ships a DLL; the runtime support (runtime/) provides
#   the cookie, its check and the guard's check pointer that the static CRT
#   would.
# /Z7: debug information in every configuration, so that a crash dump of
#   the release DLL can be symbolized from its PDB.
# /Zl: objects name no default library (libcmt, oldnames).
# /Zc:threadSafeInit-: a function-local static needs no _Init_thread_* helpers
#   from the static CRT.
# /Gy: one section per function, so that what a module does not use is
#   dropped with its imports.
# -fms-compatibility-version: the runtime that wine ships (vcruntime140).
set(_voktp_msvc_flags "/EHsc /GS /guard:cf /Z7 /Zl /Zc:threadSafeInit- /Gy -fms-compatibility-version=19.29")
set(CMAKE_C_FLAGS_INIT "${_voktp_msvc_flags}")
set(CMAKE_CXX_FLAGS_INIT "${_voktp_msvc_flags}")
# /safeseh: the link fails when an object cannot be listed in the SafeSEH
# table, instead of marking the image NO_SEH. /opt:ref drops unused functions
# also in Debug builds. /nodefaultlib: there are no vendor libraries to find.
# /debug writes the PDB in every configuration.
# /guard:cf,nolongjmp: no module of this build calls setjmp, so there are no
# longjmp targets to list (the load-config record has no field for them).
# /cetcompat: marked compatible with the processor's shadow stack (CET), as
#   binary analysers ask; the code returns only to where it was called from.
#   It also aligns the SafeSEH and CFG tables: lld-link 22 places them,
#   unaligned, after the debug directory's records, the last of which is
#   then the 4-byte CET record (docs/binary-analysis.md).
set(_voktp_msvc_link_flags "/safeseh /opt:ref /nodefaultlib /debug /guard:cf,nolongjmp /cetcompat")
foreach(_type EXE SHARED MODULE)
    set(CMAKE_${_type}_LINKER_FLAGS_INIT "${_voktp_msvc_link_flags}")
endforeach()
# The runtime is not pinned here: CMAKE_MSVC_RUNTIME_LIBRARY and the
# MSVC_RUNTIME_LIBRARY property decide, as with the vendor's toolchain
# (CMake's default: /MDd for Debug, /MD otherwise).

# The launcher puts the DLLs on wine's path: in the tree the mingw runtime of
# the stand-ins' bridge, installed the package's bin/.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run)

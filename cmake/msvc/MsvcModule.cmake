# Every module of the Microsoft-ABI build links the runtime support of
# runtime/ (what the vendor's static CRT would put in it) and the import
# libraries of the dynamic runtime DLLs that wine ships:
#
#   voktp_msvc_module(<target>)
#
# links them into a DLL or an executable of this build. The library, the host
# DLLs, the test programs and the sample client call it; the binary check's
# fixtures link the runtime support directly, outside the modules it checks
# (tests/abi), and a client of the installed package links
# VOKTParasolid::msvc_exe_runtime or msvc_dll_runtime (cmake/msvc/Install.cmake).
#
# The runtime is static libraries: a module takes only the objects it refers
# to, and the entry point of its kind. Within an object, /Gy with /opt:ref
# (the toolchain's flags) drops the functions a module does not call, and
# their imports with them: the library, which calls only the nothrow operator
# new, never imports msvcp140, though the throwing form beside it in
# Allocation.cpp raises std::bad_alloc through it. Nothing in them is
# exported: they mark nothing dllexport.
include_guard(GLOBAL)

set(_voktp_msvc_dir ${CMAKE_CURRENT_LIST_DIR})
# The LLVM binary tools of the toolchain's version, for this build and its
# checks: VOKTP_DLLTOOL, VOKTP_READOBJ, VOKTP_OBJDUMP, VOKTP_NM, VOKTP_UNDNAME,
# VOKTP_PDBUTIL, VOKTP_AR (which reads an archive's member; llvm-lib cannot).
foreach(_tool dlltool readobj objdump nm undname pdbutil ar)
    string(TOUPPER ${_tool} _var)
    find_program(VOKTP_${_var} NAMES llvm-${_tool}${VOKTP_LLVM_SUFFIX} REQUIRED)
endforeach()

# The launchers keep the paths of this machine out of the objects and PDBs
# (the flags that go with them are in cmake/BuildFlags.cmake):
# - the compile launcher names each source relative to the source tree, which
#   is also what the anonymous namespaces' names hash (cmake/msvc/relative-compile);
# - lld-link keeps its command line in the PDB: the link launcher makes the
#   paths into this build folder in it relative, so that two builds in two
#   folders give the same PDB (and the same DLL, which holds the PDB's hash).
set(CMAKE_CXX_COMPILER_LAUNCHER ${_voktp_msvc_dir}/relative-compile ${PROJECT_SOURCE_DIR})
set(CMAKE_CXX_LINKER_LAUNCHER ${_voktp_msvc_dir}/relative-link ${PROJECT_BINARY_DIR})

# VOKTP_MSVC_RUNTIME: the C runtime of this build's library, the dynamic one
# of the build's configuration unless CMAKE_MSVC_RUNTIME_LIBRARY names one:
# MultiThreadedDLL (/MD) or MultiThreadedDebugDLL (/MDd), for which the
# library is its debug variant, VOKTParasolidd.dll. Set as the default of
# every target of the build, so that each module's MSVC_RUNTIME_LIBRARY says
# which import libraries it links; the host DLLs keep the release runtime
# (standin/Standin.cmake), as the host ships them.
if(NOT CMAKE_MSVC_RUNTIME_LIBRARY)
    if(CMAKE_BUILD_TYPE STREQUAL "Debug")
        set(CMAKE_MSVC_RUNTIME_LIBRARY MultiThreadedDebugDLL)
    else()
        set(CMAKE_MSVC_RUNTIME_LIBRARY MultiThreadedDLL)
    endif()
endif()
if(NOT CMAKE_MSVC_RUNTIME_LIBRARY MATCHES "^MultiThreaded(Debug)?DLL$")
    message(FATAL_ERROR "CMAKE_MSVC_RUNTIME_LIBRARY: MultiThreadedDLL or MultiThreadedDebugDLL, not "
        "'${CMAKE_MSVC_RUNTIME_LIBRARY}': this build has no static runtime, and takes one runtime for the whole build")
endif()
set(VOKTP_MSVC_RUNTIME ${CMAKE_MSVC_RUNTIME_LIBRARY})

add_subdirectory(${PROJECT_SOURCE_DIR}/runtime ${PROJECT_BINARY_DIR}/runtime)

function(voktp_msvc_module target)
    get_target_property(_type ${target} TYPE)
    if(_type STREQUAL "SHARED_LIBRARY" OR _type STREQUAL "MODULE_LIBRARY")
        target_link_libraries(${target} PRIVATE voktp_msvc_dll_runtime)
        # No manifest, embedded or beside it: all that the linker would put in
        # one is the requested execution level, which Windows reads from a
        # program's manifest alone, and a DLL of this build depends on no
        # side-by-side assembly, which is what a DLL's manifest would name.
        target_link_options(${target} PRIVATE /manifest:no)
    elseif(_type STREQUAL "EXECUTABLE")
        target_link_libraries(${target} PRIVATE voktp_msvc_exe_runtime)
        # Under wine a program of the debug runtime runs only with the
        # doubles of its DLLs beside it (standin/msvc/debugruntime).
        get_target_property(_runtime ${target} MSVC_RUNTIME_LIBRARY)
        if(_runtime STREQUAL "MultiThreadedDebugDLL")
            add_dependencies(${target} voktp_debug_runtime_doubles)
        endif()
    else()
        message(FATAL_ERROR "voktp_msvc_module(${target}): a DLL or an executable, not a ${_type}")
    endif()
    target_compile_definitions(${target} PRIVATE VOKTP_NO_STANDARD_LIBRARY)
    # The link map beside the module (<name>.map) names what lies at each
    # address: the vftable check and the disassembly counts read it.
    target_link_options(${target} PRIVATE /map:$<TARGET_FILE_DIR:${target}>/$<TARGET_FILE_BASE_NAME:${target}>.map)
    # /release: the PE checksum set, as the vendor's linker sets it for a
    # release image (Windows checks it of drivers; signing sets it again).
    target_link_options(${target} PRIVATE /release)
    # The ABI checks (tests/abi) look at every module of the build.
    set_property(GLOBAL APPEND PROPERTY VOKTP_MSVC_MODULES ${target})
endfunction()

# The Microsoft-ABI build's runtime: what the vendor's static CRT would put in
# each module, and import libraries for the dynamic runtime DLLs that wine
# ships, made from the .def files beside this one.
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
set(VOKTP_MSVC_IMPORT_DIR ${PROJECT_BINARY_DIR}/msvc-imports)
# The LLVM binary tools of the toolchain's version, for this build and its
# checks: VOKTP_DLLTOOL, VOKTP_READOBJ, VOKTP_OBJDUMP, VOKTP_NM, VOKTP_UNDNAME,
# VOKTP_PDBUTIL.
foreach(_tool dlltool readobj objdump nm undname pdbutil)
    string(TOUPPER ${_tool} _var)
    find_program(VOKTP_${_var} NAMES llvm-${_tool}${VOKTP_LLVM_SUFFIX} REQUIRED)
endforeach()

# lld-link keeps its command line in the PDB: the launcher makes the paths
# into this build folder in it relative, so that two builds in two folders
# give the same PDB (and the same DLL, which holds the PDB's hash).
set(CMAKE_CXX_LINKER_LAUNCHER ${_voktp_msvc_dir}/relative-link ${PROJECT_BINARY_DIR})

set(_voktp_msvc_import_libraries)
foreach(_dll ucrtbase vcruntime140 msvcp140 kernel32)
    set(_lib ${VOKTP_MSVC_IMPORT_DIR}/${_dll}.lib)
    add_custom_command(OUTPUT ${_lib}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${VOKTP_MSVC_IMPORT_DIR}
        COMMAND ${VOKTP_DLLTOOL} -m i386 -k -d ${_voktp_msvc_dir}/${_dll}.def -l ${_lib}
        DEPENDS ${_voktp_msvc_dir}/${_dll}.def
        COMMENT "Import library ${_dll}.lib"
        VERBATIM)
    list(APPEND _voktp_msvc_import_libraries ${_lib})
endforeach()
add_custom_target(voktp_msvc_import_libraries DEPENDS ${_voktp_msvc_import_libraries})

set(_voktp_runtime ${_voktp_msvc_dir}/runtime)
add_library(voktp_msvc_runtime STATIC
    ${_voktp_runtime}/Allocation.cpp
    ${_voktp_runtime}/CompilerSymbols.cpp
    ${_voktp_runtime}/ControlFlowGuard.cpp
    ${_voktp_runtime}/LoadConfig.cpp
    ${_voktp_runtime}/SecurityCookie.cpp
    ${_voktp_runtime}/StaticConstructors.cpp)
add_dependencies(voktp_msvc_runtime voktp_msvc_import_libraries)
# The new-handler may throw through the runtime's extern "C" _callnewh, which
# /EHc would take for a function that cannot throw (Allocation.cpp).
set_source_files_properties(${_voktp_runtime}/Allocation.cpp PROPERTIES COMPILE_OPTIONS /EHc-)
# Installed, the import libraries sit in lib/msvc/ (cmake/msvc/Install.cmake).
foreach(_lib IN LISTS _voktp_msvc_import_libraries)
    get_filename_component(_name ${_lib} NAME)
    target_link_libraries(voktp_msvc_runtime INTERFACE
        $<BUILD_INTERFACE:${_lib}> $<INSTALL_INTERFACE:\${_IMPORT_PREFIX}/lib/msvc/${_name}>)
endforeach()
# The linker looks for the load-config record but does not pull it from a
# library by itself; without it the image would be marked NO_SEH.
# /INCREMENTAL:NO: lld-link does not link incrementally; CMake asks for it in
# Debug builds, which only earns a warning.
target_link_options(voktp_msvc_runtime INTERFACE /include:__load_config_used /INCREMENTAL:NO)

# The entry points, one library per module kind (a DLL and a program run
# static destructors differently); the linker pulls the entry by its name.
add_library(voktp_msvc_dll_runtime STATIC ${_voktp_runtime}/DllEntry.cpp)
add_library(voktp_msvc_exe_runtime STATIC ${_voktp_runtime}/ExeEntry.cpp)
set_target_properties(voktp_msvc_runtime PROPERTIES EXPORT_NAME msvc_runtime)
set_target_properties(voktp_msvc_dll_runtime PROPERTIES EXPORT_NAME msvc_dll_runtime)
set_target_properties(voktp_msvc_exe_runtime PROPERTIES EXPORT_NAME msvc_exe_runtime)
foreach(_target voktp_msvc_runtime voktp_msvc_dll_runtime voktp_msvc_exe_runtime)
    target_include_directories(${_target} PRIVATE ${PROJECT_SOURCE_DIR})
    target_compile_definitions(${_target} PRIVATE VOKTP_NO_STANDARD_LIBRARY)
endforeach()
target_link_libraries(voktp_msvc_dll_runtime INTERFACE voktp_msvc_runtime)
target_link_libraries(voktp_msvc_exe_runtime INTERFACE voktp_msvc_runtime)

function(voktp_msvc_module target)
    get_target_property(_type ${target} TYPE)
    if(_type STREQUAL "SHARED_LIBRARY" OR _type STREQUAL "MODULE_LIBRARY")
        target_link_libraries(${target} PRIVATE voktp_msvc_dll_runtime)
    elseif(_type STREQUAL "EXECUTABLE")
        target_link_libraries(${target} PRIVATE voktp_msvc_exe_runtime)
    else()
        message(FATAL_ERROR "voktp_msvc_module(${target}): a DLL or an executable, not a ${_type}")
    endif()
    target_compile_definitions(${target} PRIVATE VOKTP_NO_STANDARD_LIBRARY)
    # The link map beside the module (<name>.map) names what lies at each
    # address: the vftable check and the disassembly counts read it.
    target_link_options(${target} PRIVATE /map:$<TARGET_FILE_DIR:${target}>/$<TARGET_FILE_BASE_NAME:${target}>.map)
    # The ABI checks (tests/abi) look at every module of the build.
    set_property(GLOBAL APPEND PROPERTY VOKTP_MSVC_MODULES ${target})
endfunction()

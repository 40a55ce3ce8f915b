# The Microsoft-ABI build's runtime: what the vendor's static CRT would put in
# each module, and import libraries for the dynamic runtime DLLs that wine
# ships, made from the .def files beside this one.
#
#   voktp_msvc_module(<target>)
#
# links them into a DLL or an executable of this build. Every module of the
# build calls it: the library, the host DLLs, test programs, the consumer.
#
# voktp_msvc_runtime is a static library, so that a module takes only the
# pieces it refers to (the library, which throws nothing, never raises
# std::bad_alloc and so never imports msvcp140). Nothing in it is exported:
# it marks nothing dllexport. The entry point is an object of its own per
# module kind, since a DLL and a program run static destructors differently.
include_guard(GLOBAL)

set(_voktp_msvc_dir ${CMAKE_CURRENT_LIST_DIR})
set(VOKTP_MSVC_IMPORT_DIR ${PROJECT_BINARY_DIR}/msvc-imports)
find_program(VOKTP_DLLTOOL NAMES llvm-dlltool-22 REQUIRED)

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

add_library(voktp_msvc_imports INTERFACE)
target_link_libraries(voktp_msvc_imports INTERFACE ${_voktp_msvc_import_libraries})
add_dependencies(voktp_msvc_imports voktp_msvc_import_libraries)

set(_voktp_runtime ${_voktp_msvc_dir}/runtime)
add_library(voktp_msvc_runtime STATIC
    ${_voktp_runtime}/Allocation.cpp
    ${_voktp_runtime}/CompilerSymbols.cpp
    ${_voktp_runtime}/LoadConfig.cpp
    ${_voktp_runtime}/StaticConstructors.cpp)
add_library(voktp_msvc_dll_entry OBJECT ${_voktp_runtime}/DllEntry.cpp)
add_library(voktp_msvc_exe_entry OBJECT ${_voktp_runtime}/ExeEntry.cpp)
foreach(_target voktp_msvc_runtime voktp_msvc_dll_entry voktp_msvc_exe_entry)
    target_include_directories(${_target} PRIVATE ${PROJECT_SOURCE_DIR})
    target_compile_definitions(${_target} PRIVATE VOKTP_NO_STANDARD_LIBRARY)
endforeach()

function(voktp_msvc_module target)
    get_target_property(_type ${target} TYPE)
    if(_type STREQUAL "SHARED_LIBRARY" OR _type STREQUAL "MODULE_LIBRARY")
        target_link_libraries(${target} PRIVATE voktp_msvc_dll_entry)
    elseif(_type STREQUAL "EXECUTABLE")
        target_link_libraries(${target} PRIVATE voktp_msvc_exe_entry)
    else()
        message(FATAL_ERROR "voktp_msvc_module(${target}): a DLL or an executable, not a ${_type}")
    endif()
    target_compile_definitions(${target} PRIVATE VOKTP_NO_STANDARD_LIBRARY)
    target_link_libraries(${target} PRIVATE voktp_msvc_runtime voktp_msvc_imports)
    # The linker looks for the load-config record but does not pull it from a
    # library by itself; without it the image would be marked NO_SEH.
    target_link_options(${target} PRIVATE /include:__load_config_used)
endfunction()

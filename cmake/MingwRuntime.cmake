# The GCC runtime DLLs that every module mingw links needs at run time: the
# modules keep the runtime in DLLs, since with a static runtime in each a host
# exception could not reach the caller.
#
#   voktp_mingw_runtime_dlls(<out> <mingw C++ compiler>)
#
# sets <out> to their paths, where that compiler keeps them. The install
# rules, the Microsoft-ABI build's bridge and the test programs of the win32
# build (which find them beside themselves, as wine's loader looks there) all
# take them from here.
#
# VOKTP_MINGW_RUNTIME_NAMES: their file names, the one list of them; the
# archives' lists (tests/packaging/CMakeLists.txt) read it too.
# Once per directory: the names are a variable of the directory that includes this.
include_guard(DIRECTORY)

set(VOKTP_MINGW_RUNTIME_NAMES libgcc_s_dw2-1.dll libstdc++-6.dll libwinpthread-1.dll)

function(voktp_mingw_runtime_dlls out compiler)
    set(dlls)
    foreach(name IN LISTS VOKTP_MINGW_RUNTIME_NAMES)
        # The compiler answers the bare name for a file it does not find.
        execute_process(COMMAND ${compiler} -print-file-name=${name}
            OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
            message(FATAL_ERROR "${name}: GCC runtime DLL not found by ${compiler}")
        endif()
        get_filename_component(path "${path}" ABSOLUTE)
        list(APPEND dlls ${path})
    endforeach()
    set(${out} ${dlls} PARENT_SCOPE)
endfunction()

# The compile and link flags of this project's own build, in one place.
#
# - What a client built with the installed toolchain file needs as well (the
#   Microsoft ABI's hardening, its missing vendor libraries) stays in that
#   file (cmake/toolchain-*.cmake); the toolchain's flags are carried into a
#   build folder configured before a change to them (below).
# - What every target of this build gets and a client does not (reproducible
#   bytes): the directory options below, which every configure sets anew.
# - Warnings and sanitizers: voktp_flags and voktp_plain_flags, for the
#   targets of the project's own code.
# - A flag that one target needs for itself stays with that target (the
#   runtime support's /EHc-, a module's link map, a fixture's broken flag).

# A toolchain file's initial flags (CMAKE_<LANG>_FLAGS_INIT,
# CMAKE_<TYPE>_LINKER_FLAGS_INIT) seed the cache at a build folder's first
# configure only. The cache remembers what they were; when they have
# changed since, the part of the cached flags that they put there is
# replaced by their new value, and what was added to the cache by hand stays.
function(voktp_follow_initial_flags var)
    string(STRIP "${${var}_INIT}" init)
    set(seeded VOKTP_SEEDED_${var})
    if(DEFINED ${seeded} AND NOT "${${seeded}}" STREQUAL "${init}")
        string(FIND "${${var}}" "${${seeded}}" at)
        if("${${seeded}}" STREQUAL "")
            set(flags "${init} ${${var}}")
        elseif(at EQUAL -1)
            message(WARNING "${var}: the toolchain's flags are now '${init}'; the cache does not hold "
                "their old value '${${seeded}}', and ${var} is left as it is")
            set(flags "${${var}}")
        else()
            string(REPLACE "${${seeded}}" "${init}" flags "${${var}}")
        endif()
        string(STRIP "${flags}" flags)
        if(NOT flags STREQUAL "${${var}}")
            get_property(help CACHE ${var} PROPERTY HELPSTRING)
            set(${var} "${flags}" CACHE STRING "${help}" FORCE)
            message(STATUS "${var}: the toolchain's new flags: ${flags}")
        endif()
    elseif(NOT DEFINED ${seeded} AND NOT "${${var}}" STREQUAL "${init}")
        # Nothing recorded yet, so nothing tells which part is the toolchain's.
        message(WARNING "${var} is '${${var}}', not the toolchain's '${init}': set by hand, or kept from "
            "a configure before this build followed the toolchain's flags (then remove the build folder)")
    endif()
    set(${seeded} "${init}" CACHE INTERNAL "${var}_INIT as it last seeded ${var}")
endfunction()

# The stand-ins' bridge build inside the Microsoft-ABI one is given its flags
# by that build (standin/msvc/Bridge.cmake), in a folder of that build's own.
if(CMAKE_TOOLCHAIN_FILE AND NOT VOKTP_BRIDGE_ONLY)
    foreach(_var CMAKE_C_FLAGS CMAKE_CXX_FLAGS
            CMAKE_EXE_LINKER_FLAGS CMAKE_SHARED_LINKER_FLAGS CMAKE_MODULE_LINKER_FLAGS)
        if(DEFINED CACHE{${_var}})
            voktp_follow_initial_flags(${_var})
        endif()
    endforeach()
endif()

if(VOKTP_MSVC_ABI)
    # CMake's defaults for each configuration ask for an incremental link in
    # Debug and RelWithDebInfo (/debug /INCREMENTAL) and for none otherwise
    # (/INCREMENTAL:NO).
    # lld-link links nothing incrementally (it ignores /INCREMENTAL with a
    # warning under /opt:ref), but CMake's link wrapper takes /INCREMENTAL for
    # an incremental link and embeds a manifest then; and the toolchain's
    # flags ask for the PDB (/debug) in every configuration. Neither reaches a
    # link of this build, also in a build folder configured with them, so
    # that the debug variant links as the release DLL does.
    foreach(_type EXE SHARED MODULE)
        foreach(_config DEBUG RELEASE RELWITHDEBINFO MINSIZEREL)
            set(_var CMAKE_${_type}_LINKER_FLAGS_${_config})
            if(DEFINED CACHE{${_var}})
                separate_arguments(_flags UNIX_COMMAND "${${_var}}")
                list(FILTER _flags EXCLUDE REGEX
                    "^[-/]([Ii][Nn][Cc][Rr][Ee][Mm][Ee][Nn][Tt][Aa][Ll](:[A-Za-z]+)?|[Dd][Ee][Bb][Uu][Gg])$")
                list(JOIN _flags " " _flags)
                if(NOT _flags STREQUAL "${${_var}}")
                    get_property(_help CACHE ${_var} PROPERTY HELPSTRING)
                    set(${_var} "${_flags}" CACHE STRING "${_help}" FORCE)
                endif()
            endif()
        endforeach()
    endforeach()

    # Two checkouts of one commit in two places, built in folders of any name,
    # give the same bytes: objects without a time stamp, the build folder or
    # the compiler's command line; images and PDBs without the time or a path
    # of this machine, the image naming its PDB by file name alone.
    # (cmake/msvc/MsvcModule.cmake's launchers compile each source by its name
    # in the tree and make the paths that lld-link writes into the PDB relative.)
    # /ZH:SHA_256: the PDBs' source checksums in SHA-256, which binary
    #   analysers ask for (clang-cl's default is MD5).
    # -ffile-prefix-map: headers reached through an absolute include folder
    #   named relative to the source tree; the build folder's generated headers
    #   under the fixed name "build".
    # /pdbsourcepath: lld-link makes every relative name in the PDB (sources,
    #   objects, the PDB's own path, its working folder, the linker) absolute
    #   under this fixed folder, in place of the folder it runs in.
    set(VOKTP_PDB_SOURCE_ROOT "C:\\src\\VOKTParasolid" CACHE STRING
        "The folder that the PDBs name as the source tree's, in place of the checkout's path")
    add_compile_options(
        "$<$<COMPILE_LANGUAGE:C,CXX>:/Brepro;-fdebug-compilation-dir=.;-gno-codeview-command-line>"
        "$<$<COMPILE_LANGUAGE:C,CXX>:/ZH:SHA_256>"
        "$<$<COMPILE_LANGUAGE:C,CXX>:/clang:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>"
        "$<$<COMPILE_LANGUAGE:C,CXX>:/clang:-ffile-prefix-map=${PROJECT_BINARY_DIR}=build>")
    add_link_options(/Brepro /pdbaltpath:%_PDB% "/pdbsourcepath:${VOKTP_PDB_SOURCE_ROOT}")
elseif(MINGW)
    # No link time in the image's headers and export table.
    add_link_options(-Wl,--no-insert-timestamp)
endif()

# voktp_flags: warnings and, when asked for, sanitizers, for every target of
# the project's own. voktp_plain_flags: the same warnings without sanitizers,
# for the few test programs that replace allocation functions.
add_library(voktp_plain_flags INTERFACE)
if(VOKTP_MSVC_ABI)
    # clang-cl reads -Wall as /Wall, every warning there is; /W4 is -Wall -Wextra.
    target_compile_options(voktp_plain_flags INTERFACE /W4 -Werror=return-type)
else()
    target_compile_options(voktp_plain_flags INTERFACE -Wall -Wextra -Werror=return-type)
endif()

add_library(voktp_flags INTERFACE)
target_link_libraries(voktp_flags INTERFACE voktp_plain_flags)
if(VOKTP_SANITIZE)
    set(_san -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
    target_compile_options(voktp_flags INTERFACE ${_san})
    target_link_options(voktp_flags INTERFACE ${_san})
elseif(VOKTP_UBSAN_TRAP AND VOKTP_MSVC_ABI)
    # clang's spelling of trap mode; it needs no runtime and no link option.
    # Its checks still keep each source's name as data, which no path map
    # reaches: the last two parts of the path keep the build's folders out.
    target_compile_options(voktp_flags INTERFACE -fsanitize=undefined -fsanitize-trap=undefined
        -fsanitize-undefined-strip-path-components=-2)
elseif(VOKTP_UBSAN_TRAP)
    target_compile_options(voktp_flags INTERFACE -fsanitize=undefined -fsanitize-undefined-trap-on-error)
    target_link_options(voktp_flags INTERFACE -fsanitize=undefined -fsanitize-undefined-trap-on-error)
endif()

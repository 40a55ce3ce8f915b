# The Visual Studio property sheet (share/VOKTParasolid/VOKTParasolid.props)
# evaluated by an MSBuild engine (xbuild) from a small project that imports
# it as a project does (property-sheet/app.proj), for Debug and Release, and
# a client built from what it evaluated: the README's first client compiled
# by clang-cl with the evaluated include path, linked by lld-link with the
# evaluated library path and no library of the package named (the header's
# auto-link picks the variant), and run under wine from the folder the
# sheet's copy step filled.
#
# The library is installed apart from the stand-in host, which stands for the
# host's SDK: its headers and import libraries are the link's extras, as a
# project names the host's, and its DLLs are on wine's path, where the
# library's DLL is not, so that the program runs only with the DLL the sheet
# copied beside it. The other extras stand in for the vendor's CRT, which this
# machine lacks: the kit's runtime support and runtime import libraries, with
# the CRT's own names (msvcrt.lib, oldnames.lib) left out of the link. What
# only Visual Studio shows is that its C++ targets read the two paths as
# documented: here the project's Build target only prints them.
#
#   cmake -DBUILD_DIR=<library build> -DWORK_DIR=<dir> -DPROJECT=<property-sheet folder>
#         -DCLIENT=<first_client.cpp> -DSHARE_DIR=<share/VOKTParasolid> -DLAUNCHER=<file name>
#         -DXBUILD=<xbuild> -DCOMPILER=<clang-cl> -DLINKER=<lld-link> -DREADOBJ=<llvm-readobj>
#         -P PropertySheet.cmake
cmake_minimum_required(VERSION 3.20)

set(SCRIPT PropertySheet)
include(${CMAKE_CURRENT_LIST_DIR}/../support/ScriptKit.cmake)
require(BUILD_DIR WORK_DIR PROJECT CLIENT SHARE_DIR LAUNCHER XBUILD COMPILER LINKER READOBJ)

file(REMOVE_RECURSE ${WORK_DIR})
# The project imports the sheet from ..\VOKTParasolid, beside its own folder.
set(package ${WORK_DIR}/VOKTParasolid)
set(host ${WORK_DIR}/host)
set(app ${WORK_DIR}/app)
install_apart(${BUILD_DIR} ${package} ${host})
file(COPY ${PROJECT}/app.proj DESTINATION ${app})
configure_file(${CLIENT} ${app}/main.cpp COPYONLY)

# The evaluated value of a property that the project's Build target printed.
function(evaluated out name output)
    if(NOT output MATCHES "(^|\n)[ \t]*${name}=([^\n]*)")
        message(FATAL_ERROR "${SCRIPT}: xbuild printed no ${name}: ${output}")
    endif()
    set(${out} "${CMAKE_MATCH_2}" PARENT_SCOPE)
endfunction()

# configuration | compiler's runtime | the variant's DLL | the other variant's
set(configurations
    "Debug|MDd|VOKTParasolidd|VOKTParasolid"
    "Release|MD|VOKTParasolid|VOKTParasolidd")
foreach(configuration IN LISTS configurations)
    string(REPLACE "|" ";" fields "${configuration}")
    list(GET fields 0 config)
    list(GET fields 1 runtime)
    list(GET fields 2 variant)
    list(GET fields 3 other)
    # The runtime's libraries of the debug runtime carry a d.
    set(d "")
    if(runtime STREQUAL "MDd")
        set(d d)
    endif()

    execute_process(COMMAND ${XBUILD} /nologo /verbosity:minimal /p:Configuration=${config} app.proj
        WORKING_DIRECTORY ${app} RESULT_VARIABLE rc OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT rc EQUAL 0)
        fail("${config}: xbuild failed (${rc}): ${output}")
        continue()
    endif()
    evaluated(include_path IncludePath "${output}")
    evaluated(library_path LibraryPath "${output}")
    evaluated(out_dir OutDir "${output}")
    # The project's own directories first, the package's appended.
    foreach(kind include library)
        if(kind STREQUAL "include")
            set(expected "vc/include;${package}/include")
        else()
            set(expected "vc/lib;${package}/lib")
        endif()
        if(NOT "${${kind}_path}" STREQUAL "${expected}")
            fail("${config}: the ${kind} path is '${${kind}_path}', not '${expected}'")
        endif()
    endforeach()
    # The copy step: this configuration's DLL and PDB, not the other's.
    foreach(file ${variant}.dll ${variant}.pdb)
        if(NOT EXISTS ${out_dir}${file})
            fail("${config}: the sheet copied no ${file} into ${out_dir}")
        endif()
    endforeach()
    if(EXISTS ${out_dir}${other}.dll)
        fail("${config}: the sheet copied the other variant's ${other}.dll")
    endif()

    set(includes ${include_path} ${host}/include)
    list(TRANSFORM includes PREPEND /I)
    set(object ${app}/main-${config}.obj)
    # Sources after --: a path such as /work/... would read as an option.
    execute_process(COMMAND ${COMPILER} --target=i686-pc-windows-msvc /nologo /c /EHsc /${runtime}
            ${includes} /Fo${object} -- main.cpp
        WORKING_DIRECTORY ${app} RESULT_VARIABLE rc OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT rc EQUAL 0)
        fail("${config}: the client does not compile with the evaluated include path: ${output}")
        continue()
    endif()
    set(libpaths ${library_path})
    list(TRANSFORM libpaths PREPEND /libpath:)
    # Visual Studio makes the output folder before the link.
    file(MAKE_DIRECTORY ${out_dir})
    set(program ${out_dir}app.exe)
    # No VOKTParasolid library named: the header names it.
    vendor_crt_stand_in(crt ${host}/lib/msvc "${d}")
    execute_process(COMMAND ${LINKER} /nologo ${object} ${libpaths}
            /libpath:${host}/lib VOKTMerix.lib VOKTop.lib ${crt} /out:${program}
        WORKING_DIRECTORY ${app} RESULT_VARIABLE rc OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT rc EQUAL 0)
        fail("${config}: the client does not link with the evaluated library path: ${output}")
        continue()
    endif()
    imported_dlls(dlls ${program})
    if(NOT "${variant}.dll" IN_LIST dlls OR "${other}.dll" IN_LIST dlls)
        fail("${config}: app.exe imports ${dlls}, not ${variant}.dll alone of the two variants")
    endif()
    # The stand-in host's DLLs and the debug runtime's doubles on wine's path;
    # the library's DLL only beside the program.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env "WINEPATH=${host}/bin\;${host}/bin/debug-runtime-doubles"
            ${host}/${SHARE_DIR}/${LAUNCHER} ${program}
        WORKING_DIRECTORY ${WORK_DIR} RESULT_VARIABLE rc OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT rc EQUAL 0)
        fail("${config}: app.exe ended with ${rc}: ${output}")
    else()
        message(STATUS "${SCRIPT}: ${config}: evaluated, built with ${variant}.lib by auto-link, run beside the copied ${variant}.dll")
    endif()
endforeach()
finish("PropertySheet" "problems")

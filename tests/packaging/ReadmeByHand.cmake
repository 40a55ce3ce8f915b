# The README's commands for a client built by hand with the vendor's
# compiler and linker (the block after the line "**By hand with the
# vendor's `cl` and `link`**"), run as written on the first client, with the
# library installed in one folder (VOKTP) and the stand-in host, as the
# host's SDK, in another (HOST):
# - each `cl` line by clang-cl in its cl mode: it compiles, and the object
#   names (by the header's auto-link) the import library that the following
#   `link` line names;
# - each `link` line by lld-link with its own folders and libraries: every
#   folder and library it names exists, and with the vendor's CRT, which this
#   machine lacks, replaced by the kit's runtime support (msvcrt.lib,
#   msvcrtd.lib and oldnames.lib left out, the runtime-support and runtime
#   import libraries added) it links;
# - each `copy` line, and a `set PATH=...;%PATH%` line as wine's path;
# - each line that names a program: it runs under wine from the folder it
#   was linked in, with the folders of that path and the debug runtime's
#   doubles (which stand for the debug runtime that Visual Studio installs)
#   on wine's path, and the library's DLL only where the README copied it.
# Not run: the vendor's cl and link themselves, and its CRT.
#
#   cmake -DREADME=<README.md> -DBUILD_DIR=<library build> -DWORK_DIR=<dir>
#         -DCLIENT=<first_client.cpp> -DSHARE_DIR=<share/VOKTParasolid> -DLAUNCHER=<file name>
#         -DCOMPILER=<clang-cl> -DLINKER=<lld-link> -DREADOBJ=<llvm-readobj> -P ReadmeByHand.cmake
cmake_minimum_required(VERSION 3.20)

set(SCRIPT ReadmeByHand)
include(${CMAKE_CURRENT_LIST_DIR}/../support/ScriptKit.cmake)
require(README BUILD_DIR WORK_DIR CLIENT SHARE_DIR LAUNCHER COMPILER LINKER READOBJ)

include(${CMAKE_CURRENT_LIST_DIR}/ReadmeText.cmake)
readme_block(block ${README} "By hand with the vendor's `cl` and `link`")
# One line an entry: a ";" in a line stands as a word no line holds until the
# command is run.
string(REPLACE ";" "%SEMICOLON%" block "${block}")
string(REPLACE "\n" ";" lines "${block}")
set(commands)
foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(NOT line STREQUAL "" AND NOT line MATCHES "^(rem|REM)( |$)")
        list(APPEND commands "${line}")
    endif()
endforeach()
if(NOT commands)
    message(FATAL_ERROR "${SCRIPT}: ${README}: the block after **By hand with the vendor's `cl` and `link`** holds no command")
endif()

file(REMOVE_RECURSE ${WORK_DIR})
set(voktp ${WORK_DIR}/VOKTParasolid)
set(host ${WORK_DIR}/host)
set(app ${WORK_DIR}/app)
install_apart(${BUILD_DIR} ${voktp} ${host})
configure_file(${CLIENT} ${app}/main.cpp COPYONLY)

# A command's arguments as cmd and the vendor's tools split them, with the
# folders put in and the path separators turned.
function(arguments_of out command)
    separate_arguments(arguments WINDOWS_COMMAND "${command}")
    set(result)
    foreach(argument IN LISTS arguments)
        string(REPLACE "%VOKTP%" "${voktp}" argument "${argument}")
        string(REPLACE "%HOST%" "${host}" argument "${argument}")
        string(REPLACE "\\" "/" argument "${argument}")
        list(APPEND result "${argument}")
    endforeach()
    set(${out} "${result}" PARENT_SCOPE)
endfunction()

# The import library of the library that the last object names, the
# programs linked, and the folders that the README puts on the path.
set(named "")
set(programs)
set(path "")
foreach(command IN LISTS commands)
    string(REPLACE "%SEMICOLON%" ";" command "${command}")
    arguments_of(arguments "${command}")
    list(POP_FRONT arguments tool)
    string(TOLOWER "${tool}" tool)
    if(tool STREQUAL "cl")
        set(object "")
        foreach(argument IN LISTS arguments)
            if(argument MATCHES "^/Fo(.+)$")
                set(object ${app}/${CMAKE_MATCH_1})
            endif()
        endforeach()
        execute_process(COMMAND ${COMPILER} --target=i686-pc-windows-msvc ${arguments}
            WORKING_DIRECTORY ${app} RESULT_VARIABLE rc OUTPUT_VARIABLE output ERROR_VARIABLE output)
        if(NOT rc EQUAL 0 OR NOT object OR NOT EXISTS "${object}")
            fail("'${command}': no object (${rc}): ${output}")
            continue()
        endif()
        run(directives ${READOBJ} --coff-directives ${object})
        string(REGEX MATCHALL "/DEFAULTLIB:VOKTParasolidd?\\.lib" named "${directives}")
        list(TRANSFORM named REPLACE "^/DEFAULTLIB:" "")
    elseif(tool STREQUAL "link")
        set(folders)
        set(libraries)
        set(program "")
        foreach(argument IN LISTS arguments)
            if(argument MATCHES "^/LIBPATH:(.+)$")
                list(APPEND folders ${CMAKE_MATCH_1})
            elseif(argument MATCHES "^/OUT:(.+)$")
                set(program ${app}/${CMAKE_MATCH_1})
            elseif(argument MATCHES "\\.lib$")
                list(APPEND libraries ${argument})
            endif()
        endforeach()
        foreach(folder IN LISTS folders)
            if(NOT IS_DIRECTORY ${folder})
                fail("'${command}': no folder ${folder}")
            endif()
        endforeach()
        foreach(library IN LISTS libraries)
            set(found FALSE)
            foreach(folder IN LISTS folders)
                if(EXISTS ${folder}/${library})
                    set(found TRUE)
                endif()
            endforeach()
            if(NOT found)
                fail("'${command}': ${library} is in none of its folders")
            endif()
        endforeach()
        list(FILTER libraries INCLUDE REGEX "^VOKTParasolidd?\\.lib$")
        if(NOT "${libraries}" STREQUAL "${named}")
            fail("'${command}': it links '${libraries}', the object before it names '${named}'")
        endif()
        # The vendor's CRT, which this machine lacks: the kit's runtime
        # support in its place, the debug runtime's for the debug variant.
        set(d "")
        if(named STREQUAL "VOKTParasolidd.lib")
            set(d d)
        endif()
        vendor_crt_stand_in(crt ${host}/lib/msvc "${d}")
        execute_process(COMMAND ${LINKER} ${arguments} ${crt}
            WORKING_DIRECTORY ${app} RESULT_VARIABLE rc OUTPUT_VARIABLE output ERROR_VARIABLE output)
        if(NOT rc EQUAL 0 OR NOT program OR NOT EXISTS "${program}")
            fail("'${command}': no program (${rc}): ${output}")
        else()
            list(APPEND programs ${program})
        endif()
    elseif(tool STREQUAL "copy")
        list(GET arguments 0 from)
        list(GET arguments 1 to)
        if(NOT EXISTS ${from})
            fail("'${command}': no ${from}")
        else()
            file(COPY ${from} DESTINATION ${app}/${to})
        endif()
    elseif(command MATCHES "^set PATH=(.*);%PATH%$")
        arguments_of(path "${CMAKE_MATCH_1}")
    elseif(${app}/${tool} IN_LIST programs)
        # Wine takes its path's folders apart at "\;".
        string(REPLACE ";" "\\;" winepath "${path};${host}/bin/debug-runtime-doubles")
        execute_process(COMMAND ${CMAKE_COMMAND} -E env "WINEPATH=${winepath}"
                ${host}/${SHARE_DIR}/${LAUNCHER} ${app}/${tool}
            WORKING_DIRECTORY ${app} RESULT_VARIABLE rc OUTPUT_VARIABLE output ERROR_VARIABLE output)
        if(NOT rc EQUAL 0)
            fail("'${command}': ended with ${rc}: ${output}")
        else()
            message(STATUS "${SCRIPT}: ${tool}: compiled, linked, copied and run as the README says")
        endif()
    else()
        fail("'${command}': not a line of cl, link, copy, set PATH or a program linked before")
    endif()
endforeach()
finish("ReadmeByHand" "problems with the README's commands")

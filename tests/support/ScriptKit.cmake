# Shared by the check scripts (cmake -P) of tests/packaging, tests/abi,
# tests/reference, tests/threads and tests/examples (the sample's lines); each sets SCRIPT to its
# name first, for the messages.
#
# require(<var>...): stops when one of the variables is not set.
# step(<command>...): runs a command, stops when it fails.
# run(<out> <command>...): runs a command for its output, stops when it fails.
# fail(<text>): reports a mismatch and counts it.
# finish(<subject> <what>): stops with "<subject>: <count> <what>" if fail()
#   counted any.
# compare_lists(<expected> <actual> <missing> <extra>): fail()s for each entry
#   of one list the other lacks, as "<missing>: name" or "<extra>: name".
# host_library_of(<out> <dll>): which of host_libraries (below) a DLL is.
# imported_dlls(<out> <module>), host_imports_of(<out> <module>): the DLLs a
#   Windows module imports from, and what it imports from each host DLL.
# copy_checkout(<source> <build> <destination>): the tree as a clone holds it.
# install_apart(<build> <library prefix> <host prefix>),
#   vendor_crt_stand_in(<out> <kit lib> <d>): a release build installed as a
#   client of the vendor's toolchain gets it, and the kit in that CRT's place.
# version_resource(<prefix> <module>): a Windows module's version resource.
# version_resource_problems(<out> <module> ...): what it lacks of this project's.
#
# A CMakeLists.txt that includes this file for broken_input_test() (below)
# gets the functions alone.
cmake_minimum_required(VERSION 3.20)

if(CMAKE_SCRIPT_MODE_FILE)
    set(failures 0)
endif()
# The host libraries, as their DLLs and host/ headers are named: the build's
# VOKTP_HOST_LIBRARIES, which a script that needs them gets as
# -DHOST_LIBRARIES=<names, |-separated> and a CMakeLists.txt sees itself.
if(DEFINED HOST_LIBRARIES)
    string(REPLACE "|" ";" host_libraries "${HOST_LIBRARIES}")
else()
    set(host_libraries ${VOKTP_HOST_LIBRARIES})
endif()

function(require)
    foreach(var ${ARGN})
        if(NOT DEFINED ${var})
            message(FATAL_ERROR "${SCRIPT}: ${var} is not set")
        endif()
    endforeach()
endfunction()

function(step)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        string(REPLACE ";" " " shown "${ARGN}")
        message(FATAL_ERROR "${SCRIPT}: '${shown}' failed (${rc})")
    endif()
endfunction()

function(run out)
    execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE text RESULT_VARIABLE rc ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${SCRIPT}: '${ARGN}' failed (${rc}): ${err}")
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Called from the script's top level, where the count lives.
function(fail text)
    string(REPLACE "<:" "[" text "${text}")
    string(REPLACE ":>" "]" text "${text}")
    message("  ${text}")
    math(EXPR n "${failures} + 1")
    set(failures ${n} PARENT_SCOPE)
endfunction()

# Both ways, each name shown (below); called from the script's top level.
# The parameters' names are odd so that they hide no list of the caller's.
function(compare_lists expected_ actual_ missing_ extra_)
    foreach(name IN LISTS ${expected_})
        if(NOT name IN_LIST ${actual_})
            shown(name "${name}")
            fail("${missing_}: ${name}")
        endif()
    endforeach()
    foreach(name IN LISTS ${actual_})
        if(NOT name IN_LIST ${expected_})
            shown(name "${name}")
            fail("${extra_}: ${name}")
        endif()
    endforeach()
    set(failures ${failures} PARENT_SCOPE)
endfunction()

function(finish subject what)
    if(failures GREATER 0)
        message(FATAL_ERROR "${subject}: ${failures} ${what}")
    endif()
endfunction()

# Splits text into a list of lines. Symbol names hold no ';', so any other
# becomes ','; brackets become <: and :>, since an unbalanced one would join
# list elements.
function(lines_of out text)
    string(REPLACE ";" "," text "${text}")
    string(REPLACE "[" "<:" text "${text}")
    string(REPLACE "]" ":>" text "${text}")
    string(REPLACE "\n" ";" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A checked-in list: one entry a line, '#' comments and blank lines left out;
# a line "[name]" starts the section <out>_name, lines before any go to <out>.
function(read_list out file)
    file(READ ${file} text)
    lines_of(lines "${text}")
    set(section ${out})
    set(sections ${out})
    set(${out})
    foreach(line IN LISTS lines)
        string(STRIP "${line}" line)
        if(line MATCHES "^#" OR line STREQUAL "")
            continue()
        elseif(line MATCHES "^<:(.+):>$")
            set(section ${out}_${CMAKE_MATCH_1})
            list(APPEND sections ${section})
            set(${section})
        else()
            list(APPEND ${section} "${line}")
        endif()
    endforeach()
    foreach(section IN LISTS sections)
        set(${section} "${${section}}" PARENT_SCOPE)
    endforeach()
endfunction()

# The host library whose DLL is named dll (in any case), or "".
function(host_library_of out dll)
    if(NOT host_libraries)
        message(FATAL_ERROR "${SCRIPT}: HOST_LIBRARIES is not set")
    endif()
    string(TOLOWER "${dll}" lower)
    set(${out} "" PARENT_SCOPE)
    foreach(candidate IN LISTS host_libraries)
        string(TOLOWER "${candidate}.dll" candidate_lower)
        if(lower STREQUAL candidate_lower)
            set(${out} ${candidate} PARENT_SCOPE)
        endif()
    endforeach()
endfunction()

# copy_checkout(<source tree> <build folder> <destination>): the source tree
# as a fresh clone holds it, copied to <destination>: without the build
# folders (the presets' build/ and the given one, wherever it lies in the
# tree), git's own and the benchmarks' results.
function(copy_checkout source build destination)
    file(REAL_PATH ${source} source)
    file(REAL_PATH ${build} build)
    set(excluded)
    foreach(path ${source}/build ${source}/.git ${source}/bench/results ${build})
        string(REGEX REPLACE "([][+.*?()^$|\\])" "\\\\\\1" path "${path}")
        list(APPEND excluded REGEX "^${path}$" EXCLUDE)
    endforeach()
    file(COPY ${source}/ DESTINATION ${destination} ${excluded})
endfunction()

# vendor_crt_stand_in(<out> <kit's lib/msvc> <d>): what a program's link of
# the vendor's toolchain takes from the vendor's CRT, which this machine
# lacks, with the kit in its place: the CRT's own default libraries left out,
# the kit's runtime support and the runtime DLLs' import libraries added
# (<d> "d" for the debug runtime's, "" for the release one's).
function(vendor_crt_stand_in out kit_lib d)
    set(${out} /machine:x86 /subsystem:console /nodefaultlib:msvcrt${d}.lib /nodefaultlib:oldnames.lib
        /libpath:${kit_lib} voktp_msvc_exe_runtime${d}.lib voktp_msvc_runtime${d}.lib ucrtbase${d}.lib
        vcruntime140${d}.lib msvcp140${d}.lib kernel32.lib PARENT_SCOPE)
endfunction()

# install_apart(<build> <library prefix> <host prefix>): a release build's
# library installed in one folder and the stand-in host with the kit, as the
# host's SDK, in another.
function(install_apart build library host)
    step(${CMAKE_COMMAND} --install ${build} --prefix ${library} --config Release --component library)
    foreach(component standin kit)
        step(${CMAKE_COMMAND} --install ${build} --prefix ${host} --config Release --component ${component})
    endforeach()
endfunction()

# What a Windows module imports from each host DLL: <out>_<host library>, a
# list of names, read with READOBJ (llvm-readobj).
function(host_imports_of out dll)
    foreach(lib IN LISTS host_libraries)
        set(${out}_${lib})
    endforeach()
    run(text ${READOBJ} --coff-imports ${dll})
    lines_of(lines "${text}")
    set(lib)
    foreach(line IN LISTS lines)
        if(line MATCHES "^ +Name: (.+)$")
            host_library_of(lib "${CMAKE_MATCH_1}")
        elseif(lib AND line MATCHES "^ +Symbol: (.+) \\([0-9]+\\)$")
            list(APPEND ${out}_${lib} "${CMAKE_MATCH_1}")
        endif()
    endforeach()
    foreach(lib IN LISTS host_libraries)
        set(${out}_${lib} "${${out}_${lib}}" PARENT_SCOPE)
    endforeach()
endfunction()

# The names of the DLLs that a Windows module imports from, as its import
# table spells them, read with READOBJ (llvm-readobj).
function(imported_dlls out module)
    run(text ${READOBJ} --coff-imports ${module})
    string(REGEX MATCHALL "\n  Name: [^\n]+" names "${text}")
    list(TRANSFORM names REPLACE "^\n  Name: " "")
    set(${out} "${names}" PARENT_SCOPE)
endfunction()

# A Windows module's version resource (VS_VERSIONINFO), read from its bytes:
# sets <prefix>_FOUND, and where it is found <prefix>_FILE_VERSION and
# <prefix>_PRODUCT_VERSION (the fixed ones, as a.b.c.d), <prefix>_FLAGS
# (FILEFLAGS masked by FILEFLAGSMASK), <prefix>_FILE_TYPE, <prefix>_KEYS (the
# string table's keys, in order) and <prefix>_<key> for each (text beyond
# ASCII as '?').
function(version_resource prefix module)
    file(READ ${module} image HEX)
    # The block's key, in UTF-16, at a byte's start.
    set(key "")
    foreach(unit IN ITEMS 56 53 5f 56 45 52 53 49 4f 4e 5f 49 4e 46 4f)
        string(APPEND key "${unit}00")
    endforeach()
    set(skipped 0)
    string(FIND "${image}" "${key}" at)
    while(at GREATER -1)
        math(EXPR at "${at} + ${skipped}")
        math(EXPR odd "${at} % 2")
        if(odd EQUAL 0)
            break()
        endif()
        math(EXPR skipped "${at} + 1")
        string(SUBSTRING "${image}" ${skipped} -1 rest)
        string(FIND "${rest}" "${key}" at)
    endwhile()
    set(${prefix}_FOUND FALSE PARENT_SCOPE)
    if(at EQUAL -1)
        return()
    endif()
    math(EXPR start "${at} / 2 - 6")
    file(READ ${module} block OFFSET ${start} LIMIT 4096 HEX)
    string(LENGTH "${block}" size)
    math(EXPR size "${size} / 2")
    _vr_u16(length "${block}" 0)
    if(size LESS 92 OR length GREATER size)
        return()
    endif()
    _vr_u32(signature "${block}" 40)
    if(NOT signature EQUAL 4277077181)  # 0xFEEF04BD, VS_FIXEDFILEINFO
        return()
    endif()
    foreach(field_at IN ITEMS FILE_VERSION:48 PRODUCT_VERSION:56)
        string(REPLACE ":" ";" field_at "${field_at}")
        list(GET field_at 0 field)
        list(GET field_at 1 offset)
        _vr_u16(minor "${block}" ${offset})
        math(EXPR offset "${offset} + 2")
        _vr_u16(major "${block}" ${offset})
        math(EXPR offset "${offset} + 2")
        _vr_u16(build "${block}" ${offset})
        math(EXPR offset "${offset} + 2")
        _vr_u16(patch "${block}" ${offset})
        set(${prefix}_${field} "${major}.${minor}.${patch}.${build}" PARENT_SCOPE)
    endforeach()
    _vr_u32(mask "${block}" 64)
    _vr_u32(flags "${block}" 68)
    math(EXPR flags "${flags} & ${mask}")
    _vr_u32(type "${block}" 76)
    set(${prefix}_FLAGS ${flags} PARENT_SCOPE)
    set(${prefix}_FILE_TYPE ${type} PARENT_SCOPE)
    set(${prefix}_FOUND TRUE PARENT_SCOPE)

    # The children after the fixed part: StringFileInfo holds string tables,
    # each of which holds the strings (length, value length in units, type,
    # key, value, each part aligned to 32 bits).
    set(keys)
    set(child 92)
    while(child LESS length)
        _vr_u16(child_length "${block}" ${child})
        if(child_length EQUAL 0)
            break()
        endif()
        math(EXPR offset "${child} + 6")
        _vr_text(child_key offset "${block}" ${offset})
        if(child_key STREQUAL "StringFileInfo")
            _vr_align(table ${offset})
            math(EXPR child_end "${child} + ${child_length}")
            while(table LESS child_end)
                _vr_u16(table_length "${block}" ${table})
                if(table_length EQUAL 0)
                    break()
                endif()
                math(EXPR offset "${table} + 6")
                _vr_text(language offset "${block}" ${offset})
                _vr_align(entry ${offset})
                math(EXPR table_end "${table} + ${table_length}")
                while(entry LESS table_end)
                    _vr_u16(entry_length "${block}" ${entry})
                    _vr_u16(value_units "${block}" ${entry} 2)
                    if(entry_length EQUAL 0)
                        break()
                    endif()
                    math(EXPR offset "${entry} + 6")
                    _vr_text(entry_key offset "${block}" ${offset})
                    _vr_align(offset ${offset})
                    set(value "")
                    if(value_units GREATER 0)
                        _vr_text(value ignored "${block}" ${offset})
                    endif()
                    list(APPEND keys "${entry_key}")
                    set(${prefix}_${entry_key} "${value}" PARENT_SCOPE)
                    math(EXPR entry "${entry} + ${entry_length}")
                    _vr_align(entry ${entry})
                endwhile()
                math(EXPR table "${table} + ${table_length}")
                _vr_align(table ${table})
            endwhile()
        endif()
        math(EXPR child "${child} + ${child_length}")
        _vr_align(child ${child})
    endwhile()
    set(${prefix}_KEYS "${keys}" PARENT_SCOPE)
endfunction()

# The little-endian 16-bit word at byte offset (plus ARGV3) of hex bytes.
function(_vr_u16 out hex offset)
    if(ARGC GREATER 3)
        math(EXPR offset "${offset} + ${ARGV3}")
    endif()
    math(EXPR at "${offset} * 2")
    string(SUBSTRING "${hex}" ${at} 4 word)
    string(SUBSTRING "${word}" 0 2 low)
    string(SUBSTRING "${word}" 2 2 high)
    math(EXPR value "0x${high}${low}")
    set(${out} ${value} PARENT_SCOPE)
endfunction()
function(_vr_u32 out hex offset)
    _vr_u16(low "${hex}" ${offset})
    math(EXPR offset "${offset} + 2")
    _vr_u16(high "${hex}" ${offset})
    math(EXPR value "${high} * 65536 + ${low}")
    set(${out} ${value} PARENT_SCOPE)
endfunction()
# The zero-terminated UTF-16 text at byte offset; <end> gets the offset
# after its terminator.
function(_vr_text out end hex offset)
    set(text "")
    string(LENGTH "${hex}" size)
    math(EXPR size "${size} / 2 - 1")
    while(offset LESS size)
        _vr_u16(unit "${hex}" ${offset})
        math(EXPR offset "${offset} + 2")
        if(unit EQUAL 0)
            break()
        elseif(unit GREATER 31 AND unit LESS 127)
            string(ASCII ${unit} char)
            string(APPEND text "${char}")
        else()
            string(APPEND text "?")
        endif()
    endwhile()
    set(${out} "${text}" PARENT_SCOPE)
    set(${end} ${offset} PARENT_SCOPE)
endfunction()
function(_vr_align out offset)
    math(EXPR offset "(${offset} + 3) / 4 * 4")
    set(${out} ${offset} PARENT_SCOPE)
endfunction()

# What a module's version resource lacks of this project's (cmake/
# VersionResource.cmake): sets <out> to one line per problem, none when it
# has a resource with every string (CompanyName the holder of the LICENSE
# line, LegalCopyright that line, OriginalFilename the module's own name),
# file and product version VERSION (a.b.c.d) in both the fixed and the
# string form, and the debug flag and a description that says Debug where
# DEBUG is true, neither where it is false (where it is "", the two agree).
#
#   version_resource_problems(<out> <module> <version> <copyright line> <debug>)
function(version_resource_problems out module version copyright debug)
    version_resource(resource ${module})
    if(NOT resource_FOUND)
        set(${out} "no version resource" PARENT_SCOPE)
        return()
    endif()
    set(problems)
    get_filename_component(name ${module} NAME)
    if(NOT copyright MATCHES "^Copyright (\\([cC]\\) )?[0-9, -]+ (.+)$")
        message(FATAL_ERROR "${SCRIPT}: '${copyright}' is not a copyright line")
    endif()
    set(expected
        "CompanyName=${CMAKE_MATCH_2}" "LegalCopyright=${copyright}" "FileVersion=${version}"
        "ProductVersion=${version}" "ProductName=VOKTParasolid" "OriginalFilename=${name}"
        "InternalName=" "FileDescription=")
    foreach(entry IN LISTS expected)
        string(FIND "${entry}" "=" at)
        string(SUBSTRING "${entry}" 0 ${at} key)
        math(EXPR at "${at} + 1")
        string(SUBSTRING "${entry}" ${at} -1 value)
        if(NOT key IN_LIST resource_KEYS OR "${resource_${key}}" STREQUAL "")
            list(APPEND problems "no ${key}")
        elseif(NOT value STREQUAL "" AND NOT "${resource_${key}}" STREQUAL value)
            list(APPEND problems "${key} \"${resource_${key}}\", not \"${value}\"")
        endif()
    endforeach()
    foreach(field FILE_VERSION PRODUCT_VERSION)
        if(NOT resource_${field} STREQUAL version)
            string(TOLOWER "${field}" shown)
            string(REPLACE "_" " " shown "${shown}")
            list(APPEND problems "fixed ${shown} ${resource_${field}}, not ${version}")
        endif()
    endforeach()
    if(NOT resource_FILE_TYPE EQUAL 2)  # VFT_DLL
        list(APPEND problems "file type ${resource_FILE_TYPE}, not a DLL's")
    endif()
    math(EXPR flagged "${resource_FLAGS} & 1")  # VS_FF_DEBUG
    set(says_debug FALSE)
    if(resource_FileDescription MATCHES "Debug")
        set(says_debug TRUE)
    endif()
    if(debug STREQUAL "")
        if(flagged AND NOT says_debug)
            list(APPEND problems "flagged VS_FF_DEBUG, but its description does not say Debug")
        elseif(says_debug AND NOT flagged)
            list(APPEND problems "its description says Debug, but it is not flagged VS_FF_DEBUG")
        endif()
    elseif(debug)
        if(NOT flagged)
            list(APPEND problems "a debug module not flagged VS_FF_DEBUG")
        endif()
        if(NOT says_debug)
            list(APPEND problems "a debug module whose description does not say Debug")
        endif()
    else()
        if(flagged)
            list(APPEND problems "a release module flagged VS_FF_DEBUG")
        endif()
        if(says_debug)
            list(APPEND problems "a release module whose description says Debug")
        endif()
    endif()
    set(${out} "${problems}" PARENT_SCOPE)
endfunction()

# "name  (undecorated)" for a message, the undecorating done by UNDNAME
# where it is set; the name alone otherwise.
function(shown out name)
    string(REPLACE "<:" "[" name "${name}")
    string(REPLACE ":>" "]" name "${name}")
    set(plain "")
    if(DEFINED UNDNAME AND name MATCHES "^\\?")
        execute_process(COMMAND ${UNDNAME} "${name}" OUTPUT_VARIABLE text RESULT_VARIABLE rc)
        if(rc EQUAL 0 AND text MATCHES "\n([^\n]+)\n*$")
            set(plain "  (${CMAKE_MATCH_1})")
        endif()
    endif()
    set(${out} "${name}${plain}" PARENT_SCOPE)
endfunction()

# For a CMakeLists.txt: a check script run once more on a broken copy of one
# of its inputs, which passes only when the check's output matches EXPECT, so
# that each check shows it can fail.
#
#   broken_input_test(<test> SCRIPT <check.cmake> INPUT <variable> <file>
#       REPLACE <old> <new> [REPLACE <old> <new>...] EXPECT <regex> [ARGS <-D...>...])
#
# The copy is <file> with each <old> replaced by its <new>, written to the
# current binary folder and handed to the check as -D<variable>=<copy>; ARGS
# are the check's other arguments. An <old> that <file> does not hold stops
# the configure: the copy would not be broken.
function(broken_input_test test)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "SCRIPT;EXPECT" "INPUT;REPLACE;ARGS")
    list(GET arg_INPUT 0 variable)
    list(GET arg_INPUT 1 file)
    file(READ ${file} text)
    list(LENGTH arg_REPLACE n)
    math(EXPR last "${n} - 1")
    foreach(i RANGE 0 ${last} 2)
        math(EXPR j "${i} + 1")
        list(GET arg_REPLACE ${i} old)
        list(GET arg_REPLACE ${j} new)
        string(FIND "${text}" "${old}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "broken_input_test(${test}): ${file} holds no '${old}'")
        endif()
        string(REPLACE "${old}" "${new}" text "${text}")
    endforeach()
    get_filename_component(name ${file} NAME)
    set(copy ${CMAKE_CURRENT_BINARY_DIR}/${test}-${name})
    file(WRITE ${copy} "${text}")
    add_test(NAME ${test} COMMAND ${CMAKE_COMMAND} -D${variable}=${copy} ${arg_ARGS} -P ${arg_SCRIPT})
    set_tests_properties(${test} PROPERTIES PASS_REGULAR_EXPRESSION "${arg_EXPECT}")
endfunction()

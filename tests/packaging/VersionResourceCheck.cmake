# Checks that the DLL carries a version resource that states VERSION:
# a .rsrc section, the fixed file and product versions, and the strings
# FileVersion, ProductVersion, ProductName and FileDescription.
#
#   cmake -DLIBRARY=<dll> -DOBJDUMP=<objdump> -DVERSION=<x.y.z> -P VersionResourceCheck.cmake
cmake_minimum_required(VERSION 3.20)

set(SCRIPT VersionResourceCheck)
include(${CMAKE_CURRENT_LIST_DIR}/../support/ScriptKit.cmake)
require(LIBRARY OBJDUMP VERSION)

run(sections ${OBJDUMP} -h ${LIBRARY})
if(NOT sections MATCHES " \\.rsrc ")
    message(FATAL_ERROR "${LIBRARY}: no .rsrc section")
endif()

file(READ ${LIBRARY} image HEX)

# Little-endian hex of a 32-bit word made of two 16-bit halves.
function(word out high low)
    set(hex)
    foreach(byte_of IN ITEMS "${low} % 256" "${low} / 256" "${high} % 256" "${high} / 256")
        math(EXPR byte "${byte_of}" OUTPUT_FORMAT HEXADECIMAL)
        string(SUBSTRING "${byte}" 2 -1 byte)
        string(LENGTH "${byte}" n)
        if(n EQUAL 1)
            set(byte "0${byte}")
        endif()
        string(APPEND hex "${byte}")
    endforeach()
    string(TOLOWER "${hex}" hex)
    set(${out} "${hex}" PARENT_SCOPE)
endfunction()

# VS_FIXEDFILEINFO: signature, structure version, then file version MS and LS,
# product version MS and LS.
string(REPLACE "." ";" parts "${VERSION}")
list(GET parts 0 major)
list(GET parts 1 minor)
list(GET parts 2 patch)
word(ms ${major} ${minor})
word(ls ${patch} 0)
if(NOT image MATCHES "bd04effe........${ms}${ls}${ms}${ls}")
    fail("no fixed file and product version ${VERSION}.0")
endif()

# A string entry: key and value in UTF-16, each zero-terminated, the value
# aligned to 32 bits.
function(utf16 out text)
    string(HEX "${text}" hex)
    string(REGEX REPLACE "(..)" "\\100" hex "${hex}")
    set(${out} "${hex}0000" PARENT_SCOPE)
endfunction()
foreach(entry IN ITEMS "FileVersion=${VERSION}" "ProductVersion=${VERSION}" "ProductName=VOKTParasolid"
                       "FileDescription=")
    string(REPLACE "=" ";" entry "${entry}")
    list(GET entry 0 key)
    list(LENGTH entry n)
    utf16(key_hex "${key}")
    if(n GREATER 1)
        list(GET entry 1 value)
        utf16(value_hex "${value}")
    else()
        # Any value of at least one unit.
        set(value "(any)")
        set(value_hex "(....)+0000")
    endif()
    if(NOT image MATCHES "${key_hex}(0000)?${value_hex}")
        fail("no string ${key} \"${value}\"")
    endif()
endforeach()

finish(${LIBRARY} "version resource entries missing")
message(STATUS "${LIBRARY}: version resource ${VERSION}")

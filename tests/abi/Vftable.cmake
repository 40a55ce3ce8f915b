# The exported vftable of a class, read from the DLL, holds the checked-in
# slots: first (at -1) the RTTI locator, then each virtual function in slot
# order. For the document this is where the vector deleting destructor
# (??_E) must be, not the scalar one (??_G) that older compilers put there:
# a client that delete[]s an array of documents calls that slot.
#
#   cmake -DLIBRARY=<dll> -DMAP=<the link's /map file> -DVFTABLE=<decorated name>
#         -DSLOTS=<list> -DREADOBJ=<llvm-readobj> -DOBJDUMP=<llvm-objdump>
#         -DUNDNAME=<llvm-undname> -P Vftable.cmake
cmake_minimum_required(VERSION 3.20)

set(SCRIPT Vftable)
include(${CMAKE_CURRENT_LIST_DIR}/../support/ScriptKit.cmake)
require(LIBRARY MAP VFTABLE SLOTS READOBJ OBJDUMP UNDNAME)

read_list(expected ${SLOTS})
list(LENGTH expected slot_count)

# Where the vftable is: its export's RVA above the image base.
run(text ${READOBJ} --file-headers --coff-exports ${LIBRARY})
if(NOT text MATCHES "ImageBase: (0x[0-9A-Fa-f]+)")
    message(FATAL_ERROR "${LIBRARY}: no image base")
endif()
set(base ${CMAKE_MATCH_1})
string(FIND "${text}" "Name: ${VFTABLE}\n" at)
if(at LESS 0)
    message(FATAL_ERROR "${LIBRARY}: ${VFTABLE} is not exported")
endif()
string(SUBSTRING "${text}" ${at} 200 entry)
if(NOT entry MATCHES "RVA: (0x[0-9A-Fa-f]+)")
    message(FATAL_ERROR "${LIBRARY}: no RVA for ${VFTABLE}")
endif()
math(EXPR first "${base} + ${CMAKE_MATCH_1} - 4" OUTPUT_FORMAT HEXADECIMAL)

# The words of the read-only data, by address.
run(text ${OBJDUMP} -s -j .rdata ${LIBRARY})
lines_of(lines "${text}")
foreach(line IN LISTS lines)
    if(line MATCHES "^ ([0-9a-f]+) ([0-9a-f]+) ([0-9a-f]+) ([0-9a-f]+) ([0-9a-f]+) ")
        set(address 0x${CMAKE_MATCH_1})
        set(words ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4} ${CMAKE_MATCH_5})
        set(offset 0)
        foreach(word IN LISTS words)
            # Little-endian bytes to a value.
            string(REGEX REPLACE "(..)(..)(..)(..)" "\\4\\3\\2\\1" value "${word}")
            math(EXPR key "${address} + ${offset}" OUTPUT_FORMAT HEXADECIMAL)
            set(word_${key} 0x${value})
            math(EXPR offset "${offset} + 4")
        endforeach()
    endif()
endforeach()

# The link map names what lies at each address.
file(STRINGS ${MAP} map_lines REGEX "^ [0-9a-f]+:[0-9a-f]+ +[^ ]+ +[0-9a-f]+ ")
foreach(line IN LISTS map_lines)
    if(line MATCHES "^ [0-9a-f]+:[0-9a-f]+ +([^ ]+) +([0-9a-f]+) ")
        math(EXPR key "0x${CMAKE_MATCH_2}" OUTPUT_FORMAT HEXADECIMAL)
        if(NOT DEFINED symbol_${key})
            set(symbol_${key} "${CMAKE_MATCH_1}")
        endif()
    endif()
endforeach()

set(slot 0)
foreach(name IN LISTS expected)
    math(EXPR address "${first} + ${slot} * 4" OUTPUT_FORMAT HEXADECIMAL)
    math(EXPR index "${slot} - 1")
    set(found "(nothing)")
    if(DEFINED word_${address})
        math(EXPR target "${word_${address}}" OUTPUT_FORMAT HEXADECIMAL)
        set(found "${target}")
        if(DEFINED symbol_${target})
            set(found "${symbol_${target}}")
        endif()
    endif()
    if(NOT found STREQUAL name)
        shown(want "${name}")
        shown(have "${found}")
        fail("slot ${index}: ${have}, where ${want} belongs")
    endif()
    math(EXPR slot "${slot} + 1")
endforeach()

finish("${LIBRARY} ${VFTABLE}" "slots not as listed")
math(EXPR functions "${slot_count} - 1")
message(STATUS "${LIBRARY}: ${VFTABLE} holds the RTTI locator and the ${functions} listed functions")

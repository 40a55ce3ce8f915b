# Every module that has exception handlers can have them called on Windows:
# its image is not marked NO_SEH and its load-config record lists a SafeSEH
# table with at least one handler. (Wine calls handlers either way, so no test
# run under wine would show a module that Windows ends at its first throw.)
# A module has handlers when it imports a frame handler of the runtime.
#
#   cmake -DMODULES=<images, |-separated> -DREADOBJ=<llvm-readobj> -P SafeSeh.cmake
cmake_minimum_required(VERSION 3.20)

set(SCRIPT SafeSeh)
include(${CMAKE_CURRENT_LIST_DIR}/../support/ScriptKit.cmake)
require(MODULES READOBJ)

string(REPLACE "|" ";" MODULES "${MODULES}")
set(with_handlers 0)
foreach(module IN LISTS MODULES)
    run(text ${READOBJ} --file-headers --coff-load-config --coff-imports ${module})
    get_filename_component(name ${module} NAME)
    if(NOT text MATCHES "Symbol: (__CxxFrameHandler[0-9]*|_except_handler[0-9]*) ")
        message(STATUS "${name}: no exception handlers")
        continue()
    endif()
    math(EXPR with_handlers "${with_handlers} + 1")
    if(text MATCHES "IMAGE_DLL_CHARACTERISTICS_NO_SEH")
        fail("${name}: has exception handlers but is marked NO_SEH (no load-config record?)")
    endif()
    if(text MATCHES "SEHandlerCount: ([0-9]+)")
        set(count ${CMAKE_MATCH_1})
        if(count EQUAL 0)
            fail("${name}: has exception handlers but its SafeSEH table is empty")
        else()
            message(STATUS "${name}: ${count} SafeSEH handlers")
        endif()
    else()
        fail("${name}: has exception handlers but no SafeSEH table")
    endif()
endforeach()
if(with_handlers EQUAL 0)
    fail("none of the modules has exception handlers: the check looked at nothing")
endif()

finish("SafeSEH" "modules whose handlers Windows would refuse")

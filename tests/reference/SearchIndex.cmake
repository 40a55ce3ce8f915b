# The reference's search finds each name: a symbol or a page title that the
# HTML's search index (html/search/*.js) holds as an entry of its own. A name
# that is only written in the text of a page is not found there.
#
#   cmake -DHTML=<the reference's html/> -DNAMES=<name|name...> -P SearchIndex.cmake
cmake_minimum_required(VERSION 3.20)

set(SCRIPT SearchIndex)
include(${CMAKE_CURRENT_LIST_DIR}/../support/ScriptKit.cmake)
require(HTML NAMES)

file(GLOB index ${HTML}/search/*.js)
if(NOT index)
    message(FATAL_ERROR "${SCRIPT}: no search index in ${HTML}/search")
endif()
set(entries "")
foreach(part IN LISTS index)
    file(READ ${part} text)
    string(APPEND entries "${text}")
endforeach()
string(REPLACE "|" ";" names "${NAMES}")
foreach(name IN LISTS names)
    # An entry: ['<key>',['<name>',['../<page>.html...
    string(FIND "${entries}" "',['${name}',['../" at)
    if(at EQUAL -1)
        fail("not in the search index: ${name}")
    endif()
endforeach()
finish("${SCRIPT}" "names the reference's search does not find")
list(LENGTH names count)
message("${SCRIPT}: the search finds all ${count} names")

# The README shows its first client's source (the block after the line
# "**`app/main.cpp`**"); the reference shows first_client.cpp. Both are to be
# one text, so that the client a reader copies is the one that the tests
# build and run on every target.
#
#   cmake -DREADME=<README.md> -DEXAMPLE=<first_client.cpp> -P SameAsReadme.cmake
cmake_minimum_required(VERSION 3.20)

set(SCRIPT SameAsReadme)
include(${CMAKE_CURRENT_LIST_DIR}/../support/ScriptKit.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../packaging/ReadmeText.cmake)
require(README EXAMPLE)

readme_block(block ${README} "`app/main.cpp`")
file(READ ${EXAMPLE} example)
if(NOT block STREQUAL example)
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/readme-main.cpp "${block}")
    message(FATAL_ERROR "SameAsReadme: the README's app/main.cpp (written to ${CMAKE_CURRENT_BINARY_DIR}/readme-main.cpp) "
        "differs from ${EXAMPLE}")
endif()
message("SameAsReadme: the README's app/main.cpp is ${EXAMPLE}")

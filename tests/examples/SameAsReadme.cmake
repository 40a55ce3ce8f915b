# The README shows its first client's source (the block after the line
# "**`app/main.cpp`**"); the reference shows first_client.cpp. Both are to be
# one text, so that the client a reader copies is the one that the tests
# build and run on every target.
#
#   cmake -DREADME=<README.md> -DEXAMPLE=<first_client.cpp> -P SameAsReadme.cmake
cmake_minimum_required(VERSION 3.20)

file(READ ${README} readme)
string(FIND "${readme}" "\n**`app/main.cpp`**" at)
if(at EQUAL -1)
    message(FATAL_ERROR "SameAsReadme: ${README} names no app/main.cpp")
endif()
string(SUBSTRING "${readme}" ${at} -1 readme)
if(NOT readme MATCHES "\n```cpp\n(.*)")
    message(FATAL_ERROR "SameAsReadme: no C++ block after app/main.cpp in ${README}")
endif()
set(rest "${CMAKE_MATCH_1}")
string(FIND "${rest}" "\n```\n" end)
math(EXPR end "${end} + 1")
string(SUBSTRING "${rest}" 0 ${end} block)
file(READ ${EXAMPLE} example)
if(NOT block STREQUAL example)
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/readme-main.cpp "${block}")
    message(FATAL_ERROR "SameAsReadme: the README's app/main.cpp (written to ${CMAKE_CURRENT_BINARY_DIR}/readme-main.cpp) "
        "differs from ${EXAMPLE}")
endif()
message("SameAsReadme: the README's app/main.cpp is ${EXAMPLE}")

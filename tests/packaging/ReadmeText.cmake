# The README's text that the tests run as written; for a script that
# includes it (ScriptKit.cmake's SCRIPT names it in the messages).
#
# readme_app(<dir> <README> [<target>]): writes the README's client into
#   <dir>: the code blocks that follow a line "**`app/FILE`**" become its
#   files; a block after "**`app/FILE`** for the Microsoft ABI" takes FILE's
#   place for the target msvc alone. Stops unless CMakeLists.txt and
#   main.cpp are there, and for msvc its own CMakeLists.txt.
# readme_block(<out> <README> <label>): the code block that follows the line
#   "**<label>**" (or "**<label>** ...", text after it), the lines as they
#   stand. Stops when there is none.
include_guard(GLOBAL)

function(readme_app dir readme)
    set(target "${ARGN}")
    file(STRINGS ${readme} lines)
    set(file "")
    set(inside FALSE)
    set(found "")
    set(overridden "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^\\*\\*`app/([^`]+)`\\*\\*( for the Microsoft ABI)?$")
            set(file ${CMAKE_MATCH_1})
            set(block_target "")
            if(CMAKE_MATCH_2)
                set(block_target msvc)
            endif()
        elseif(file AND NOT inside AND line MATCHES "^```")
            set(inside TRUE)
            set(text "")
        elseif(inside AND line MATCHES "^```$")
            # A target's own block wins over the common one, whichever comes first.
            if(block_target STREQUAL "" AND NOT file IN_LIST overridden)
                file(WRITE ${dir}/${file} "${text}")
                list(APPEND found ${file})
            elseif(NOT target STREQUAL "" AND block_target STREQUAL target)
                file(WRITE ${dir}/${file} "${text}")
                list(APPEND found ${file})
                list(APPEND overridden ${file})
            endif()
            set(inside FALSE)
            set(file "")
        elseif(inside)
            string(APPEND text "${line}\n")
        endif()
    endforeach()
    foreach(needed CMakeLists.txt main.cpp)
        if(NOT needed IN_LIST found)
            message(FATAL_ERROR "${SCRIPT}: ${readme} has no block for ${needed}")
        endif()
    endforeach()
    if(target STREQUAL "msvc" AND NOT overridden)
        message(FATAL_ERROR "${SCRIPT}: ${readme} has no block of its own for ${target}")
    endif()
endfunction()

function(readme_block out readme label)
    # Read whole, so that the lines keep their ; and [ ].
    file(READ ${readme} text)
    string(FIND "${text}" "\n**${label}**" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${SCRIPT}: ${readme} has no line **${label}**")
    endif()
    string(SUBSTRING "${text}" ${at} -1 text)
    string(FIND "${text}" "\n```" open)
    if(open EQUAL -1)
        message(FATAL_ERROR "${SCRIPT}: ${readme}: no code block after **${label}**")
    endif()
    math(EXPR open "${open} + 4")
    string(SUBSTRING "${text}" ${open} -1 text)
    # The rest of the opening line (the block's language).
    string(FIND "${text}" "\n" start)
    math(EXPR start "${start} + 1")
    string(SUBSTRING "${text}" ${start} -1 text)
    string(FIND "${text}" "\n```" close)
    if(close EQUAL -1)
        message(FATAL_ERROR "${SCRIPT}: ${readme}: the code block after **${label}** does not end")
    endif()
    math(EXPR close "${close} + 1")
    string(SUBSTRING "${text}" 0 ${close} text)
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Shared by the package's check scripts (cmake -P); each sets SCRIPT
# to its name first, for the messages.
#
# require(<var>...): stops when one of the variables is not set.
# step(<command>...): runs a command, stops when it fails.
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

# An incremental build after an edit of the runtime guard's source alone
# gives an import library that holds the edited guard: the merge into the
# import library follows the guard's object, not only the DLL's own sources
# (cmake/msvc/RuntimeGuard.cmake); and three builds of the tree at once, as
# the packaging tests' CPack runs are, leave one guard in it, not one per
# build. Built in a small project of its own (runtime-guard-project), so that
# the edit touches no file of the tree.
#
#   cmake -DWORK_DIR=<dir> -DPROJECT=<runtime-guard-project> -DMODULE=<RuntimeGuard.cmake>
#         -DTOOLCHAIN=<toolchain file> -DGENERATOR=<generator> -DAR=<llvm-ar> -P RuntimeGuardRebuild.cmake
cmake_minimum_required(VERSION 3.20)

set(SCRIPT RuntimeGuardRebuild)
include(${CMAKE_CURRENT_LIST_DIR}/../support/ScriptKit.cmake)
require(WORK_DIR PROJECT MODULE TOOLCHAIN GENERATOR AR)

file(REMOVE_RECURSE ${WORK_DIR})
set(source ${WORK_DIR}/source)
set(build ${WORK_DIR}/build)
file(COPY ${PROJECT}/ DESTINATION ${source})
set(guard ${source}/runtime/RuntimeGuard.cpp)
file(WRITE ${guard} "extern \"C\" const int VOKTParasolid_runtime_guard = 1;\n")
step(${CMAKE_COMMAND} -S ${source} -B ${build} -G ${GENERATOR} -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}
    -DCMAKE_BUILD_TYPE=Release -DRUNTIME_GUARD_MODULE=${MODULE})
include(${build}/paths.cmake)

# Whether the import library's one guard member holds the bytes of the
# guard's object now; answers in <out>, with what the object was in
# <object_out>.
function(merged out object_out)
    execute_process(COMMAND ${AR} t ${import_library} OUTPUT_VARIABLE members RESULT_VARIABLE rc)
    string(REGEX MATCHALL "(^|\n)RuntimeGuard\.obj\n" guards "${members}")
    list(LENGTH guards n)
    if(NOT rc EQUAL 0 OR NOT n EQUAL 1)
        message(FATAL_ERROR "${SCRIPT}: ${import_library} holds ${n} members RuntimeGuard.obj, not one")
    endif()
    set(member ${WORK_DIR}/member.obj)
    execute_process(COMMAND ${AR} p ${import_library} RuntimeGuard.obj OUTPUT_FILE ${member} RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${SCRIPT}: ${import_library} has no member RuntimeGuard.obj")
    endif()
    file(SHA256 ${member} member_hash)
    file(SHA256 ${guard_object} object_hash)
    if(member_hash STREQUAL object_hash)
        set(${out} TRUE PARENT_SCOPE)
    else()
        set(${out} FALSE PARENT_SCOPE)
    endif()
    set(${object_out} ${object_hash} PARENT_SCOPE)
endfunction()

step(${CMAKE_COMMAND} --build ${build})
merged(fresh first_object)
if(NOT fresh)
    message(FATAL_ERROR "${SCRIPT}: after the first build the import library lacks the guard's object")
endif()

# The edit: another value, so another object.
file(WRITE ${guard} "extern \"C\" const int VOKTParasolid_runtime_guard = 2;\n")
step(${CMAKE_COMMAND} --build ${build})
merged(fresh edited_object)
if(edited_object STREQUAL first_object)
    message(FATAL_ERROR "${SCRIPT}: the edit did not change the guard's object")
endif()
if(NOT fresh)
    message(FATAL_ERROR "${SCRIPT}: after an edit of the guard's source the import library keeps the old guard")
endif()

# Three builds at once with the guard's object newer than the DLL: each
# that starts before another has linked links, and merges (nothing is
# compiled, so that they share no more than that). Each writes to a file of
# its own: through one pipeline, a build that outlived its reader would die of
# the closed pipe. On a busy machine one may start after another ended and
# find nothing to do: until two have merged, three times at most.
foreach(attempt 1 2 3)
    file(REMOVE_RECURSE ${build}/at-once)
    file(MAKE_DIRECTORY ${build}/at-once)
    file(TOUCH ${guard_object})
    execute_process(COMMAND sh -c [[
        pids=""
        for i in 1 2 3; do "$0" --build "$1" > "$2/$i.log" 2>&1 & pids="$pids $!"; done
        status=0
        for pid in $pids; do wait $pid || status=1; done
        exit $status]] ${CMAKE_COMMAND} ${build} ${build}/at-once RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${SCRIPT}: one of the three builds at once failed (${build}/at-once)")
    endif()
    merged(fresh third_object)
    if(NOT fresh)
        message(FATAL_ERROR "${SCRIPT}: after three builds at once the import library lacks the guard's object")
    endif()
    set(merges 0)
    foreach(i 1 2 3)
        file(STRINGS ${build}/at-once/${i}.log merged_here REGEX "The runtime guard into the import library")
        if(merged_here)
            math(EXPR merges "${merges} + 1")
        endif()
    endforeach()
    if(merges GREATER 1)
        break()
    endif()
endforeach()
if(merges GREATER 1)
    message(STATUS "${SCRIPT}: the import library holds the edited guard, once after ${merges} merges at once")
else()
    # Not a failure: the machine ran the builds one after another, which
    # leaves nothing to show of merges at once.
    message(STATUS "${SCRIPT}: the import library holds the edited guard; the three builds did not overlap "
        "(${merges} merged), so this run shows nothing of merges at once")
endif()

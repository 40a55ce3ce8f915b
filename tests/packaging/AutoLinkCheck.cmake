# The import library that the public header names in a client object for
# each runtime, as the Microsoft toolchain compiles it: a one-line client
# (the header in C++11, warnings as errors) built /MDd, /MD, /MT and /MTd,
# and /MD with VOKTPARASOLID_NO_AUTOLINK; each object's linker directives
# (.drectve) must name exactly the expected import library of the two
# variants, or none, beside the runtime guard's record of that runtime.
#
#   cmake -DCOMPILER=<clang-cl> -DREADOBJ=<llvm-readobj> -DINCLUDES=<dir|dir>
#         -DWORK_DIR=<dir> [-DHEADER=<a VOKTParasolid.h to use in place of
#         the one in INCLUDES>] -P AutoLinkCheck.cmake
cmake_minimum_required(VERSION 3.20)

set(SCRIPT AutoLinkCheck)
include(${CMAKE_CURRENT_LIST_DIR}/../support/ScriptKit.cmake)
require(COMPILER READOBJ INCLUDES WORK_DIR)

string(REPLACE "|" ";" INCLUDES "${INCLUDES}")
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
if(HEADER)
    configure_file(${HEADER} ${WORK_DIR}/include/VOKTParasolid.h COPYONLY)
    list(PREPEND INCLUDES ${WORK_DIR}/include)
endif()
list(TRANSFORM INCLUDES PREPEND -I)
set(source ${WORK_DIR}/client.cpp)
file(WRITE ${source} "#include \"VOKTParasolid.h\"\nint Probe() { return GRUMVELD_TUXO2_INTERNAL_VOKTParasolid(); }\n")

# options | the import library named, or "none" | the runtime guard's value
set(cases
    "/MDd|VOKTParasolidd.lib|debug"
    "/MD|VOKTParasolid.lib|release"
    "/MT|VOKTParasolid.lib|release"
    "/MTd|VOKTParasolidd.lib|static_debug"
    "/MD,/DVOKTPARASOLID_NO_AUTOLINK|none|release")
set(n 0)
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 options)
    list(GET fields 1 expected)
    list(GET fields 2 value)
    string(REPLACE "," ";" options "${options}")
    math(EXPR n "${n} + 1")
    set(object ${WORK_DIR}/client-${n}.obj)
    # /Zl: the objects name no CRT, so that the header's names are all there is.
    # Sources after --: a path such as /work/... would read as an option.
    execute_process(COMMAND ${COMPILER} --target=i686-pc-windows-msvc /nologo /c /Zl /W4 /WX
            /clang:-std=c++11 ${options} ${INCLUDES} /Fo${object} -- ${source}
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    string(REPLACE ";" " " shown "${options}")
    if(NOT rc EQUAL 0)
        fail("${shown}: the client does not compile: ${out}")
        continue()
    endif()
    run(text ${READOBJ} --coff-directives ${object})
    string(REGEX MATCHALL "/DEFAULTLIB:[^ \n]+" named "${text}")
    list(TRANSFORM named REPLACE "^/DEFAULTLIB:" "")
    if(expected STREQUAL "none")
        set(expected "")
    endif()
    if(NOT "${named}" STREQUAL "${expected}")
        fail("${shown}: the object names '${named}', not '${expected}'")
    endif()
    if(NOT text MATCHES "/FAILIFMISMATCH:\"VOKTParasolid_runtime=${value}\"")
        fail("${shown}: no runtime guard record '${value}' beside it: ${text}")
    endif()
endforeach()
finish("AutoLinkCheck" "objects name the wrong import library")
message(STATUS "${SCRIPT}: /MDd and /MTd name VOKTParasolidd.lib, /MD and /MT VOKTParasolid.lib, VOKTPARASOLID_NO_AUTOLINK none")

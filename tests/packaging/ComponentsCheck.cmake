# find_package(VOKTParasolid) against partial installs: what a client sees
# when a component is missing, or not one of the package's. Without the
# library, which alone holds the package's config, CMake finds no package.
#
#   cmake -DBUILD_DIR=<library build> -DPROBE_DIR=<components probe>
#         -DWORK_DIR=<dir> -DBUILD_TYPE=<config> -DHOST_LIBRARIES=<names, |-separated>
#         -P ComponentsCheck.cmake
cmake_minimum_required(VERSION 3.20)

set(SCRIPT ComponentsCheck)
include(${CMAKE_CURRENT_LIST_DIR}/../support/ScriptKit.cmake)
require(BUILD_DIR PROBE_DIR WORK_DIR BUILD_TYPE HOST_LIBRARIES)

file(REMOVE_RECURSE ${WORK_DIR})
foreach(installed library standin library,standin)
    string(REPLACE "," ";" components "${installed}")
    foreach(component IN LISTS components)
        run(out ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/${installed}
            --config ${BUILD_TYPE} --component ${component})
    endforeach()
endforeach()

# installed | find_package arguments | host targets defined | configure succeeds | found | the message, a regex
set(cases
    "library,standin|||yes|1|"
    "library,standin|COMPONENTS standin||yes|1|"
    "library|REQUIRED|host|yes|1|"
    "library|||yes|0|VOKTParasolid: no host libraries: .* unpack VOKTParasolid-[0-9.]+-[a-z0-9]+-standin\\.zip there, or install the component standin .* --component standin"
    "library|REQUIRED||no||VOKTParasolid: no host libraries: .* --component standin"
    "library|REQUIRED COMPONENTS standin|host|no||component standin is not used when host targets"
    "standin|REQUIRED||no||Could not find a package configuration file provided by \"VOKTParasolid\""
    "standin|COMPONENTS standin||yes|0|Could NOT find VOKTParasolid"
    "library,standin|COMPONENTS nonesuch||yes|0|has no component nonesuch")

set(n 0)
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}|")
    list(GET fields 0 installed)
    list(GET fields 1 arguments)
    list(GET fields 2 host)
    list(GET fields 3 succeeds)
    list(GET fields 4 found)
    list(GET fields 5 expected)
    math(EXPR n "${n} + 1")
    set(host_flag OFF)
    if(host)
        set(host_flag ON)
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${PROBE_DIR} -B ${WORK_DIR}/probe${n}
            -DCMAKE_PREFIX_PATH=${WORK_DIR}/${installed} -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
            "-DFIND_ARGS=${arguments}" -DHOST_TARGETS=${host_flag} "-DHOST_LIBRARIES=${HOST_LIBRARIES}"
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
    # CMake wraps a package's message: compare it with the line breaks undone.
    string(REGEX REPLACE "[ \n]+" " " text "${out}${err} ")
    set(problems "")
    if(succeeds STREQUAL "yes" AND NOT rc EQUAL 0)
        string(APPEND problems " configure failed;")
    elseif(succeeds STREQUAL "no" AND rc EQUAL 0)
        string(APPEND problems " configure succeeded;")
    endif()
    if(NOT found STREQUAL "" AND NOT text MATCHES "probe: found=${found} ")
        string(APPEND problems " found is not ${found};")
    endif()
    if(expected AND NOT text MATCHES "${expected}")
        string(APPEND problems " no message '${expected}';")
    endif()
    if(NOT expected AND text MATCHES "VOKTParasolid:")
        string(APPEND problems " a message where none belongs;")
    endif()
    if(problems)
        fail("installed ${installed}, find_package(VOKTParasolid CONFIG ${arguments}):${problems}\n${out}${err}")
    endif()
endforeach()
finish(${SCRIPT} "of ${n} cases failed")
message("${SCRIPT}: ${n} cases as expected")

# What a client of the Microsoft-ABI package gets in each configuration and
# runtime, with both variants installed in one prefix (the library with its
# debug variant, the stand-ins with the doubles of the debug runtime DLLs,
# the kit):
# - the consumer in Debug, Release and RelWithDebInfo (one Ninja Multi-Config
#   folder per runtime the project names: none, /MDd, /MD, /MT): each
#   program of /MDd or /MD imports the variant and runtime of its runtime,
#   not the other's, and runs clean under plain wine from its own folder,
#   which holds the DLLs its build copied ($<TARGET_RUNTIME_DLLS>); /MT is
#   refused at link, the runtime support having no static runtime;
# - a program of a runtime of its own: mapped as a client maps it, it runs
#   clean; unmapped, its link with the other variant is refused;
# - the link of a client object built for each runtime (/MDd, /MD, /MTd)
#   against each import library, by hand: a matching pair links, any other
#   fails with the runtime guard's mismatch;
# - a Debug client forced onto the release DLL past the guard: the debug
#   runtime's heap refuses the first block it frees (the double's exit code).
#
#   cmake -DBUILD_DIR=<library build> -DWORK_DIR=<dir> -DCONSUMER=<consumer source>
#         -DFORCED=<forced-client source> -DSHARE_DIR=<share/VOKTParasolid>
#         -DTOOLCHAIN=<file name> -DLAUNCHER=<file name> -DCOMPILER=<clang-cl>
#         -DLINKER=<lld-link> -DREADOBJ=<llvm-readobj> -P DebugClients.cmake
cmake_minimum_required(VERSION 3.20)

set(SCRIPT DebugClients)
include(${CMAKE_CURRENT_LIST_DIR}/../support/ScriptKit.cmake)
require(BUILD_DIR WORK_DIR CONSUMER FORCED SHARE_DIR TOOLCHAIN LAUNCHER COMPILER LINKER READOBJ)

# What the double of ucrtbased.dll ends the process with when it refuses a block.
set(refused_code 219)

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
foreach(component library standin kit)
    step(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} --config Release --component ${component})
endforeach()
set(toolchain -DCMAKE_TOOLCHAIN_FILE=${prefix}/${SHARE_DIR}/${TOOLCHAIN})
set(launch ${CMAKE_COMMAND} -E env --unset=WINEPATH ${prefix}/${SHARE_DIR}/${LAUNCHER})

# The DLLs a module imports, in lower case.
function(imports_of out module)
    imported_dlls(dlls ${module})
    list(TRANSFORM dlls TOLOWER)
    set(${out} "${dlls}" PARENT_SCOPE)
endfunction()

# The consumer in each configuration (Debug, Release, RelWithDebInfo: one
# Ninja Multi-Config folder) for each runtime a project names
# (CMAKE_MSVC_RUNTIME_LIBRARY; "-" for none, CMake's default), and for a
# program whose runtime is its own, apart from the project's: the variant it
# must import, with the runtime's DLLs (and not the other variant's), and run
# clean from its own folder, with the DLLs that its build copied there
# ($<TARGET_RUNTIME_DLLS>) under plain wine; or "refused" with the static
# runtime, which the runtime support does not have: the link fails with the
# entry's record.
# the project's runtime | the program's own, and what it maps to | configuration | outcome
set(cells
    "-||Debug|debug" "-||Release|release" "-||RelWithDebInfo|release"
    "MultiThreadedDebugDLL||Debug|debug" "MultiThreadedDebugDLL||Release|debug"
    "MultiThreadedDebugDLL||RelWithDebInfo|debug"
    "MultiThreadedDLL||Debug|release" "MultiThreadedDLL||Release|release"
    "MultiThreadedDLL||RelWithDebInfo|release"
    "MultiThreaded||Debug|refused" "MultiThreaded||Release|refused" "MultiThreaded||RelWithDebInfo|refused"
    "-|MultiThreadedDLL,Release|Debug|release")
set(imports_debug voktparasolidd.dll ucrtbased.dll vcruntime140d.dll)
set(imports_release voktparasolid.dll ucrtbase.dll vcruntime140.dll)
set(configured)
foreach(cell IN LISTS cells)
    string(REPLACE "|" ";" fields "${cell}|")
    list(GET fields 0 runtime)
    list(GET fields 1 own)
    list(GET fields 2 config)
    list(GET fields 3 outcome)
    set(name ${runtime})
    set(options)
    if(NOT runtime STREQUAL "-")
        list(APPEND options -DCMAKE_MSVC_RUNTIME_LIBRARY=${runtime})
    endif()
    if(own)
        string(REPLACE "," ";" own "${own}")
        list(GET own 0 own_runtime)
        list(GET own 1 own_variant)
        list(APPEND options -DCONSUMER_RUNTIME=${own_runtime} -DCONSUMER_VARIANT=${own_variant})
        set(name ${runtime}-own-${own_runtime})
    endif()
    set(build ${WORK_DIR}/consumer-${name})
    if(NOT name IN_LIST configured)
        step(${CMAKE_COMMAND} -S ${CONSUMER} -B ${build} -G "Ninja Multi-Config"
            -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF ${options} ${toolchain})
        list(APPEND configured ${name})
    endif()
    set(shown "${config} with the runtime ${runtime}")
    if(own)
        string(APPEND shown ", the program's own ${own_runtime}, mapped to ${own_variant}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${build} --config ${config}
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(outcome STREQUAL "refused")
        if(rc EQUAL 0)
            fail("${shown}: linked; the static runtime should have been refused")
        elseif(NOT out MATCHES "mismatch detected for 'VOKTParasolid_kit_runtime':\n>>> cmd-line has value /MT\n>>> [^\n]*voktp_msvc_exe_runtimed?\\.lib\\(ExeEntry[^)]*\\) has value /MD or /MDd")
            fail("${shown}: the link failed, but not with the runtime support's refusal: ${out}")
        else()
            message(STATUS "${SCRIPT}: ${shown}: refused")
        endif()
        continue()
    elseif(NOT rc EQUAL 0)
        fail("${shown}: the build failed: ${out}")
        continue()
    endif()
    set(program ${build}/${config}/consumer.exe)
    set(other release)
    if(outcome STREQUAL "release")
        set(other debug)
    endif()
    imports_of(dlls ${program})
    foreach(dll IN LISTS imports_${outcome})
        if(NOT dll IN_LIST dlls)
            fail("${shown}: consumer.exe does not import ${dll} (it imports ${dlls})")
        endif()
    endforeach()
    foreach(dll IN LISTS imports_${other})
        if(dll IN_LIST dlls)
            fail("${shown}: consumer.exe imports ${dll}, the ${other} variant's")
        endif()
    endforeach()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=WINEPATH WINEDEBUG=-all wine ${program}
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
        fail("${shown}: consumer.exe ended with ${rc}: ${out}")
    else()
        message(STATUS "${SCRIPT}: ${shown}: imports the ${outcome} variant and runs clean from its folder")
    endif()
endforeach()

# A program of a runtime of its own that does not map its configurations
# takes the variant of the configuration, and its link is refused.
set(asked ${WORK_DIR}/own-runtime-unmapped)
step(${CMAKE_COMMAND} -S ${CONSUMER} -B ${asked} -G Ninja -DCMAKE_BUILD_TYPE=Release
    -DCONSUMER_RUNTIME=MultiThreadedDebugDLL -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF ${toolchain})
execute_process(COMMAND ${CMAKE_COMMAND} --build ${asked} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(rc EQUAL 0 OR NOT out MATCHES "has value debug\n>>> [^\n]*VOKTParasolid\\.lib\\(RuntimeGuard\\.obj\\) has value release")
    fail("a Release program of the debug runtime, unmapped: not refused by the runtime guard (${rc}): ${out}")
else()
    message(STATUS "${SCRIPT}: a Release program of the debug runtime of its own, unmapped, compiles /MDd and its link is refused")
endif()

# A client object of each runtime against each import library, linked as a
# client links by hand: a DLL that calls the marker.
set(pairs ${WORK_DIR}/pairs)
file(MAKE_DIRECTORY ${pairs})
file(WRITE ${pairs}/client.cpp [=[
#include "VOKTParasolid.h"
extern "C" __declspec(dllexport) int Probe() { return GRUMVELD_TUXO2_INTERNAL_VOKTParasolid(); }
]=])
# client runtime | import library | the guard's value in the library, or "links"
set(cases
    "MDd|VOKTParasolidd.lib|links"
    "MD|VOKTParasolid.lib|links"
    "MDd|VOKTParasolid.lib|release"
    "MD|VOKTParasolidd.lib|debug"
    "MTd|VOKTParasolidd.lib|debug"
    "MTd|VOKTParasolid.lib|release")
# The client object's value for its runtime, as the public header gives it.
set(value_MDd debug)
set(value_MD release)
set(value_MTd static_debug)
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 runtime)
    list(GET fields 1 library)
    list(GET fields 2 outcome)
    set(object ${pairs}/client-${runtime}.obj)
    if(NOT EXISTS ${object})
        # Sources after --: a path such as /work/... would read as an option.
        step(${COMPILER} --target=i686-pc-windows-msvc /nologo /c /Zl /${runtime} -I${prefix}/include
            /Fo${object} -- ${pairs}/client.cpp)
    endif()
    execute_process(COMMAND ${LINKER} /nologo /dll /noentry /nodefaultlib /machine:x86 ${object}
            ${prefix}/lib/${library} /out:${pairs}/client-${runtime}-${library}.dll
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    set(shown "/${runtime} client with ${library}")
    if(outcome STREQUAL "links")
        if(NOT rc EQUAL 0)
            fail("${shown}: the link failed: ${out}")
        endif()
    elseif(rc EQUAL 0)
        fail("${shown}: linked; the runtime guard should have refused it")
    elseif(NOT out MATCHES "mismatch detected for 'VOKTParasolid_runtime':\n>>> [^\n]*client-${runtime}\\.obj has value ${value_${runtime}}\n>>> [^\n]*${library}\\(RuntimeGuard\\.obj\\) has value ${outcome}")
        fail("${shown}: the link failed, but not with the runtime guard's mismatch: ${out}")
    endif()
endforeach()
message(STATUS "${SCRIPT}: the matching pairs link, the others fail with the runtime guard's mismatch")

# Past the guard, the debug runtime's heap refuses the release DLL's block.
set(forced ${WORK_DIR}/forced)
step(${CMAKE_COMMAND} -S ${FORCED} -B ${forced} -G Ninja -DCMAKE_BUILD_TYPE=Debug
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF ${toolchain})
step(${CMAKE_COMMAND} --build ${forced})
imports_of(dlls ${forced}/forced.exe)
if(NOT "voktparasolid.dll" IN_LIST dlls OR NOT "ucrtbased.dll" IN_LIST dlls)
    fail("forced.exe is not a debug-runtime client of the release DLL: it imports ${dlls}")
endif()
execute_process(COMMAND ${launch} ${forced}/forced.exe RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL refused_code OR NOT out MATCHES "did not hand out")
    fail("forced.exe ended with ${rc}, not the debug heap's refusal (${refused_code}): ${out}")
else()
    message(STATUS "${SCRIPT}: a Debug client forced onto the release DLL is refused by the debug heap (${rc})")
endif()

finish("DebugClients" "problems")

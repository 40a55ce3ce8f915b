# What a client of the Microsoft-ABI package gets in each configuration, with
# both variants installed in one prefix (the library with its debug variant,
# and the stand-ins with the doubles of the debug runtime DLLs):
# - the consumer built in Debug, Release and RelWithDebInfo from one build
#   folder (Ninja Multi-Config): each program imports its own variant and
#   runtime (the release ones but for Debug), not the other's, and runs clean
#   under wine;
# - a Release client that asks for the debug runtime (CMAKE_MSVC_RUNTIME_LIBRARY),
#   which the toolchain file lets it have: its link with the release variant
#   is refused;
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

# One build folder, the generator's configurations (Debug, Release,
# RelWithDebInfo).
set(build ${WORK_DIR}/consumer)
step(${CMAKE_COMMAND} -S ${CONSUMER} -B ${build} -G "Ninja Multi-Config"
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF ${toolchain})
# configuration | the DLLs it must import | the other variant's, which it must not
set(expectations
    "Debug|voktparasolidd.dll,ucrtbased.dll,vcruntime140d.dll|voktparasolid.dll,ucrtbase.dll,vcruntime140.dll"
    "Release|voktparasolid.dll,ucrtbase.dll,vcruntime140.dll|voktparasolidd.dll,ucrtbased.dll,vcruntime140d.dll"
    "RelWithDebInfo|voktparasolid.dll,ucrtbase.dll,vcruntime140.dll|voktparasolidd.dll,ucrtbased.dll,vcruntime140d.dll")
foreach(expectation IN LISTS expectations)
    string(REPLACE "|" ";" fields "${expectation}")
    list(GET fields 0 config)
    list(GET fields 1 wanted)
    list(GET fields 2 unwanted)
    string(REPLACE "," ";" wanted "${wanted}")
    string(REPLACE "," ";" unwanted "${unwanted}")
    step(${CMAKE_COMMAND} --build ${build} --config ${config})
    set(program ${build}/${config}/consumer.exe)
    imports_of(dlls ${program})
    foreach(dll IN LISTS wanted)
        if(NOT dll IN_LIST dlls)
            fail("${config}: consumer.exe does not import ${dll} (it imports ${dlls})")
        endif()
    endforeach()
    foreach(dll IN LISTS unwanted)
        if(dll IN_LIST dlls)
            fail("${config}: consumer.exe imports ${dll}, the other variant's")
        endif()
    endforeach()
    execute_process(COMMAND ${launch} ${program} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
        fail("${config}: consumer.exe ended with ${rc}: ${out}")
    else()
        string(REPLACE ";" ", " wanted "${wanted}")
        message(STATUS "${SCRIPT}: ${config}: consumer.exe imports ${wanted} and runs clean")
    endif()
endforeach()

# The toolchain pins no runtime: a Release client that asks for the debug
# runtime compiles /MDd, and its link with the release variant is refused.
set(asked ${WORK_DIR}/asked-debug-runtime)
step(${CMAKE_COMMAND} -S ${CONSUMER} -B ${asked} -G Ninja -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_MSVC_RUNTIME_LIBRARY=MultiThreadedDebugDLL -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF ${toolchain})
execute_process(COMMAND ${CMAKE_COMMAND} --build ${asked} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(rc EQUAL 0 OR NOT out MATCHES "has value debug\n>>> [^\n]*VOKTParasolid\\.lib\\(RuntimeGuard\\.obj\\) has value release")
    fail("a Release client of the debug runtime: not refused by the runtime guard (${rc}): ${out}")
else()
    message(STATUS "${SCRIPT}: a Release client that asks for the debug runtime compiles /MDd and its link is refused")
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

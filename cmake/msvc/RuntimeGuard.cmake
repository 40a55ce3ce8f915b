# The link-time guard of the library's import library: a client's delete[]
# must free into the heap of the runtime that the DLL allocated from, so a
# client built for one runtime must not link the other variant.
#
#   voktp_msvc_runtime_guard(<DLL target>)
#
# merges runtime/RuntimeGuard.cpp, compiled for this build's runtime, into the
# DLL's import library after each link. The link writes its own import
# library beside the guard's object (the last /implib wins), and the import
# library that the target names is made from the two: from the same inputs
# each time, so that a merge run again, or by two builds of one tree at once
# (the packaging tests' CPack runs), still gives one guard, where a merge
# into the link's own output added a second. The DLL links again whenever
# the guard's object changes, so that an edit of the guard's source alone
# reaches the import library (tests/abi/RuntimeGuardRebuild.cmake).
#
# The public header pulls that object into every client link (/include) and
# gives each client object the record of its own runtime (#pragma
# detect_mismatch); the linker compares the two and refuses a client whose
# record differs ("mismatch detected for 'VOKTParasolid_runtime'", lld-link;
# the vendor's linker: LNK2038).
include_guard(GLOBAL)

add_library(voktp_msvc_runtime_guard OBJECT ${PROJECT_SOURCE_DIR}/runtime/RuntimeGuard.cpp)
target_include_directories(voktp_msvc_runtime_guard PRIVATE
    ${PROJECT_SOURCE_DIR}/include ${VOKTP_GENERATED_INCLUDE_DIR} ${PROJECT_SOURCE_DIR}/host)
# The import library names no library of its own: auto-linking is the client's.
target_compile_definitions(voktp_msvc_runtime_guard PRIVATE VOKTPARASOLID_NO_AUTOLINK)

# The archive names a member by the path it was given: a fixed name, not the
# build folder's, so that two builds give the same import library.
function(voktp_msvc_runtime_guard target)
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}-runtime-guard)
    file(MAKE_DIRECTORY ${dir})
    add_dependencies(${target} voktp_msvc_runtime_guard)
    target_link_options(${target} PRIVATE /implib:${dir}/linked.lib)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS $<TARGET_OBJECTS:voktp_msvc_runtime_guard>)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_OBJECTS:voktp_msvc_runtime_guard> ${dir}/RuntimeGuard.obj
        COMMAND ${CMAKE_AR} /nologo /out:$<TARGET_LINKER_FILE:${target}> linked.lib RuntimeGuard.obj
        WORKING_DIRECTORY ${dir}
        COMMENT "The runtime guard into the import library of ${target}"
        VERBATIM)
endfunction()

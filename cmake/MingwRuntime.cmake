# The GCC runtime DLLs that every module mingw links needs at run time: the
# modules keep the runtime in DLLs, since with a static runtime in each a host
# exception could not reach the caller.
#
#   voktp_mingw_runtime_dlls(<out> <mingw C++ compiler>)
#
# sets <out> to copies of them in this build's folder (mingw-runtime/), made
# from where that compiler keeps them and stripped of their debug sections
# (CMAKE_STRIP --strip-debug), which hold the paths of the machine that built
# the toolchain and most of their size. The install rules, the Microsoft-ABI
# build's bridge and the test programs of the win32 build (which find them
# beside themselves, as wine's loader looks there) all take them from here,
# so that the tests run the DLLs that ship.
#
#   voktp_mingw_runtime_notices(<out> <mingw C++ compiler>)
#
# sets <out> to the third-party notices that go with them, made in
# mingw-runtime/notices/ from the Debian packages that hold them (their
# copyright records, and the licence texts those name): every archive that
# carries the DLLs installs them in share/doc/VOKTParasolid/third-party/.
#
#   voktp_mingw_runtime_originals(<out> <mingw C++ compiler>)
#
# sets <out> to the toolchain's own copies, as they are.
#
# VOKTP_MINGW_RUNTIME_NAMES: their file names, the one list of them, and
# VOKTP_MINGW_RUNTIME_NOTICES the notice of each (a file name in
# third-party/); the archives' lists and checks (tests/packaging/
# CMakeLists.txt) read both.
# Once per directory: the lists are variables of the directory that includes this.
include_guard(DIRECTORY)

set(VOKTP_MINGW_RUNTIME_NAMES libgcc_s_dw2-1.dll libstdc++-6.dll libwinpthread-1.dll)
set(VOKTP_MINGW_RUNTIME_NOTICES GCC-runtime.txt GCC-runtime.txt mingw-w64.txt)
include(GNUInstallDirs)
set(VOKTP_THIRD_PARTY_DIR ${CMAKE_INSTALL_DOCDIR}/third-party)
# What each notice says of its DLLs, and the licence texts it appends to
# Debian's record (which names them by their place on a Debian machine).
set(_voktp_notice_GCC-runtime.txt_about
    "are the GCC runtime of the mingw-w64 cross compiler that built the modules beside them: free software under the GNU General Public License, version 3 or later, with the GCC Runtime Library Exception, version 3.1")
set(_voktp_notice_GCC-runtime.txt_texts /usr/share/common-licenses/GPL-3)
set(_voktp_notice_mingw-w64.txt_about
    "is the POSIX threads library of mingw-w64 (winpthreads: the expat licence, with BSD-style licences and public-domain parts, as the record below states); the start-up code and helpers of the same package's runtime are linked into every module of this archive that mingw built")
set(_voktp_notice_mingw-w64.txt_texts)

# Where the compiler keeps each DLL: the toolchain's own copies, unstripped.
function(voktp_mingw_runtime_originals out compiler)
    set(dlls)
    foreach(name IN LISTS VOKTP_MINGW_RUNTIME_NAMES)
        # The compiler answers the bare name for a file it does not find.
        execute_process(COMMAND ${compiler} -print-file-name=${name}
            OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
            message(FATAL_ERROR "${name}: GCC runtime DLL not found by ${compiler}")
        endif()
        file(REAL_PATH "${path}" path)
        list(APPEND dlls ${path})
    endforeach()
    set(${out} ${dlls} PARENT_SCOPE)
endfunction()

# The little-endian 32-bit word at offset of a file.
function(_voktp_pe_u32 out file offset)
    file(READ ${file} bytes OFFSET ${offset} LIMIT 4 HEX)
    string(REGEX REPLACE "^(..)(..)(..)(..)$" "\\4\\3\\2\\1" bytes "${bytes}")
    math(EXPR value "0x${bytes}")
    set(${out} ${value} PARENT_SCOPE)
endfunction()

function(voktp_mingw_runtime_dlls out compiler)
    voktp_mingw_runtime_originals(originals ${compiler})
    if(NOT CMAKE_STRIP)
        message(FATAL_ERROR "GCC runtime DLLs: no strip tool (CMAKE_STRIP) to take their debug sections off")
    endif()
    set(dlls)
    foreach(original name IN ZIP_LISTS originals VOKTP_MINGW_RUNTIME_NAMES)
        set(copy ${CMAKE_BINARY_DIR}/mingw-runtime/${name})
        if(NOT EXISTS ${copy} OR ${original} IS_NEWER_THAN ${copy})
            file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/mingw-runtime)
            # strip writes the time it runs into the file header unless
            # SOURCE_DATE_EPOCH names one: the original's own link time,
            # so that the copy is the same from every build.
            _voktp_pe_u32(header ${original} 60)
            math(EXPR at "${header} + 8")
            _voktp_pe_u32(linked ${original} ${at})
            execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${linked}
                    ${CMAKE_STRIP} --strip-debug -o ${copy} ${original}
                COMMAND_ERROR_IS_FATAL ANY)
        endif()
        set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${original})
        list(APPEND dlls ${copy})
    endforeach()
    set(${out} ${dlls} PARENT_SCOPE)
endfunction()

function(voktp_mingw_runtime_notices out compiler)
    voktp_mingw_runtime_originals(originals ${compiler})
    set(notices ${VOKTP_MINGW_RUNTIME_NOTICES})
    list(REMOVE_DUPLICATES notices)
    set(files)
    foreach(notice IN LISTS notices)
        # The DLLs it covers and the Debian package that holds them.
        set(names)
        set(package "")
        foreach(original name notice_of IN ZIP_LISTS originals VOKTP_MINGW_RUNTIME_NAMES VOKTP_MINGW_RUNTIME_NOTICES)
            if(notice_of STREQUAL notice)
                list(APPEND names ${name})
                execute_process(COMMAND dpkg-query -S ${original} OUTPUT_VARIABLE owner RESULT_VARIABLE rc
                    ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
                if(NOT rc EQUAL 0 OR NOT owner MATCHES "^([^:,]+)(:[^:]+)?: ")
                    message(FATAL_ERROR "${name}: no Debian package holds ${original}, so no licence text for it is known: "
                        "the build takes its notice from the copyright record of the package that installed it")
                endif()
                set(package ${CMAKE_MATCH_1})
            endif()
        endforeach()
        execute_process(COMMAND dpkg-query -W "-f=\${Version}|\${source:Package}|\${source:Version}" ${package}
            OUTPUT_VARIABLE versions COMMAND_ERROR_IS_FATAL ANY)
        string(REPLACE "|" ";" versions "${versions}")
        list(GET versions 0 version)
        list(GET versions 1 source)
        list(GET versions 2 source_version)
        set(record /usr/share/doc/${package}/copyright)
        set(texts ${record} ${_voktp_notice_${notice}_texts})
        foreach(text IN LISTS texts)
            if(NOT EXISTS ${text})
                message(FATAL_ERROR "${notice}: ${text} is missing (package ${package}, or base-files for the licence texts)")
            endif()
            set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${text})
        endforeach()
        list(JOIN names " and " named)
        set(content "Third-party files: ${named}\n\n")
        list(LENGTH names n)
        set(they "They come")
        set(their their)
        if(n EQUAL 1)
            set(they "It comes")
            set(their its)
        endif()
        string(APPEND content "${named}, in bin/, ${_voktp_notice_${notice}_about}. "
            "${they} from the Debian package ${package} ${version} (source package ${source} "
            "${source_version}, which Debian keeps at https://snapshot.debian.org/package/${source}/${source_version}/), "
            "unchanged but for ${their} debug sections, which are stripped.\n\n"
            "What follows is Debian's copyright record of that package")
        list(LENGTH texts n)
        if(n GREATER 1)
            string(APPEND content ", then the licence texts it refers to")
        endif()
        string(APPEND content ".\n")
        foreach(text IN LISTS texts)
            file(READ ${text} body)
            string(APPEND content "\n==== ${text} ====\n\n${body}")
        endforeach()
        set(file ${CMAKE_BINARY_DIR}/mingw-runtime/notices/${notice})
        # Rewritten only when it changes, so that nothing rebuilds for it.
        file(WRITE ${file}.new "${content}")
        execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file}.new ${file})
        file(REMOVE ${file}.new)
        list(APPEND files ${file})
    endforeach()
    set(${out} ${files} PARENT_SCOPE)
endfunction()

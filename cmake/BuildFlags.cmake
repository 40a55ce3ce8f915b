# voktp_flags: warnings and, when asked for, sanitizers, for every target of
# the project's own. voktp_plain_flags: the same warnings without sanitizers,
# for the few test programs that replace allocation functions.
add_library(voktp_plain_flags INTERFACE)
if(VOKTP_MSVC_ABI)
    # clang-cl reads -Wall as /Wall, every warning there is; /W4 is -Wall -Wextra.
    target_compile_options(voktp_plain_flags INTERFACE /W4 -Werror=return-type)
else()
    target_compile_options(voktp_plain_flags INTERFACE -Wall -Wextra -Werror=return-type)
endif()

add_library(voktp_flags INTERFACE)
target_link_libraries(voktp_flags INTERFACE voktp_plain_flags)
if(VOKTP_SANITIZE)
    set(_san -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
    target_compile_options(voktp_flags INTERFACE ${_san})
    target_link_options(voktp_flags INTERFACE ${_san})
elseif(VOKTP_UBSAN_TRAP AND VOKTP_MSVC_ABI)
    # clang's spelling of trap mode; it needs no runtime and no link option.
    # Its checks still keep each source's name as data, which no path map
    # reaches: the last two parts of the path keep the build's folders out.
    target_compile_options(voktp_flags INTERFACE -fsanitize=undefined -fsanitize-trap=undefined
        -fsanitize-undefined-strip-path-components=-2)
elseif(VOKTP_UBSAN_TRAP)
    target_compile_options(voktp_flags INTERFACE -fsanitize=undefined -fsanitize-undefined-trap-on-error)
    target_link_options(voktp_flags INTERFACE -fsanitize=undefined -fsanitize-undefined-trap-on-error)
endif()

// What the modules without a seeding loader share (UnseededProgram.cpp,
// UnseededLibrary.cpp): the module's own cookie, as its entry left it.
#ifndef VOKTP_TESTS_ABI_UNSEEDEDCOOKIE_H
#define VOKTP_TESTS_ABI_UNSEEDEDCOOKIE_H

extern "C" {
extern unsigned long __security_cookie;
extern unsigned long __security_cookie_complement;
}

// Seeded from the default value, with a high word and its complement beside it.
inline bool SeededByTheEntry(unsigned long cookie, unsigned long complement) {
    return cookie != 0xBB40E64EUL && (cookie & 0xFFFF0000UL) != 0 && complement == ~cookie;
}

#endif

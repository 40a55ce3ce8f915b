// What the lifetime fixtures (LifetimeProgram.cpp, LifetimeLibrary.cpp) share:
// each event is one line on the one stdout of ucrtbase.dll, written at once,
// so that the lines of the program and its DLL keep the order they ran in.
#ifndef VOKTP_TESTS_ABI_LIFETIME_H
#define VOKTP_TESTS_ABI_LIFETIME_H

extern "C" {
__declspec(dllimport) int __cdecl puts(const char* text);
__declspec(dllimport) void* __cdecl __acrt_iob_func(unsigned index);
__declspec(dllimport) int __cdecl fflush(void* stream);
// The runtime support's own, linked into each module (a DLL keeps its own table).
int __cdecl atexit(void(__cdecl* function)());
}

inline void Say(const char* event) {
    puts(event);
    fflush(__acrt_iob_func(1));
}

// A static object whose construction and destruction show.
struct Witness {
    const char* constructed;
    const char* destroyed;
    Witness(const char* c, const char* d) : constructed(c), destroyed(d) { Say(constructed); }
    ~Witness() { Say(destroyed); }
};

#endif

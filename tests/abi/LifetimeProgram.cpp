// A client program of this build's runtime support with a static object and
// an atexit function: its constructor runs before main, and at exit the
// atexit function registered last runs first, then the object's destructor.
// "exit <n>" ends main with the code n; "dll" loads and unloads
// LifetimeLibrary.dll; "dll-at-exit" loads it and leaves it to the process's
// end; "dll-refused" loads the build of it whose DllMain refuses the attach.
#include "Lifetime.h"

extern "C" {
__declspec(dllimport) int __cdecl strcmp(const char* a, const char* b);
__declspec(dllimport) void* __stdcall LoadLibraryA(const char* name);
__declspec(dllimport) int __stdcall FreeLibrary(void* module);
}

namespace {

Witness witness("program: constructed", "program: destroyed");

void __cdecl Farewell() { Say("program: atexit"); }

int Number(const char* digits) {
    int n = 0;
    while (*digits >= '0' && *digits <= '9') n = n * 10 + (*digits++ - '0');
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    Say("program: main");
    if (atexit(Farewell) != 0) return 2;
    if (argc == 3 && strcmp(argv[1], "exit") == 0) return Number(argv[2]);
    if (argc == 2 && strcmp(argv[1], "dll-refused") == 0) {
        if (LoadLibraryA("abi_lifetime_refusing_library.dll") != nullptr) return 5;
        Say("program: not loaded");
    }
    if (argc == 2 && (strcmp(argv[1], "dll") == 0 || strcmp(argv[1], "dll-at-exit") == 0)) {
        void* library = LoadLibraryA("abi_lifetime_library.dll");
        if (library == nullptr) return 3;
        Say("program: loaded");
        if (strcmp(argv[1], "dll") == 0) {
            if (FreeLibrary(library) == 0) return 4;
            Say("program: unloaded");
        }
    }
    return 0;
}

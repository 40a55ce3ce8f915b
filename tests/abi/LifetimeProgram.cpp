// A client program of this build's runtime support with a static object and
// an atexit function: its constructor runs before main, and at exit the
// atexit function registered last runs first, then the object's destructor.
// "exit <n>" ends main with the code n, "call-exit <n>" calls exit(n) from
// main, which runs the same table; "dll" loads LifetimeLibrary.dll,
// runs a thread and unloads it; "dll-at-exit" loads it, runs a thread and
// leaves it to the process's end; "dll-refused" loads the build of it whose
// DllMain refuses the attach.
#include "Lifetime.h"

extern "C" {
__declspec(dllimport) int __cdecl strcmp(const char* a, const char* b);
__declspec(dllimport) __declspec(noreturn) void __cdecl exit(int code);
__declspec(dllimport) void* __stdcall LoadLibraryA(const char* name);
__declspec(dllimport) int __stdcall FreeLibrary(void* module);
__declspec(dllimport) void* __stdcall CreateThread(void* attributes, unsigned long stack,
                                                   unsigned long(__stdcall* start)(void*), void* argument,
                                                   unsigned long flags, unsigned long* id);
__declspec(dllimport) unsigned long __stdcall WaitForSingleObject(void* handle, unsigned long milliseconds);
__declspec(dllimport) int __stdcall CloseHandle(void* handle);
}

namespace {

Witness witness("program: constructed", "program: destroyed");

void __cdecl Farewell() { Say("program: atexit"); }

unsigned long __stdcall Work(void*) {
    Say("program: thread");
    return 0;
}

// Runs a thread to its end.
bool RunThread() {
    void* thread = CreateThread(nullptr, 0, Work, nullptr, 0, nullptr);
    if (thread == nullptr) return false;
    const bool ended = WaitForSingleObject(thread, 0xFFFFFFFFUL) == 0;
    CloseHandle(thread);
    return ended;
}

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
    if (argc == 3 && strcmp(argv[1], "call-exit") == 0) exit(Number(argv[2]));
    if (argc == 2 && strcmp(argv[1], "dll-refused") == 0) {
        if (LoadLibraryA("abi_lifetime_refusing_library.dll") != nullptr) return 5;
        Say("program: not loaded");
    }
    if (argc == 2 && (strcmp(argv[1], "dll") == 0 || strcmp(argv[1], "dll-at-exit") == 0)) {
        void* library = LoadLibraryA("abi_lifetime_library.dll");
        if (library == nullptr) return 3;
        Say("program: loaded");
        if (!RunThread()) return 6;
        if (strcmp(argv[1], "dll") == 0) {
            if (FreeLibrary(library) == 0) return 4;
            Say("program: unloaded");
        }
    }
    return 0;
}

// The leak check of a whole program of this build, linked into it: the blocks
// in use on the C runtime's heap are taken before main, and when the program
// exits, after its static destructors, any block that the run allocated and
// did not free is printed and ends the program with 3.
#include "HeapCheck.h"

extern "C" {
int __cdecl atexit(void(__cdecl* function)());
__declspec(dllimport) __declspec(noreturn) void __cdecl _exit(int code);
}

namespace {

check::HeapBlocks beforeMain;

void __cdecl CheckAtExit() {
    if (beforeMain.ReportNew("at exit") != 0) _exit(3);
}

struct TakeBeforeMain {
    // Registered first, so that it runs last; and before the blocks are
    // taken, since the registration may grow the runtime's table.
    TakeBeforeMain() {
        atexit(CheckAtExit);
        beforeMain.Take();
    }
} takeBeforeMain;

}  // namespace

// A client DLL of this build's runtime support with a static object and an
// atexit function, which its DllMain registers on attach: the object is
// constructed before DllMain runs; on detach DllMain runs first, then the
// atexit function, then the object's destructor. Built with
// VOKTP_REFUSE_ATTACH, DllMain answers FALSE on attach: the load fails, and
// the atexit function and the destructor run before it returns. A thread's
// start and end reach DllMain too. The detach tells the loader's reserved
// argument apart: null when the DLL is unloaded (FreeLibrary, a refused
// attach), set when the process ends, which is how a DllMain knows that
// other DLLs may be gone already.
#include "Lifetime.h"

namespace {

Witness witness("dll: constructed", "dll: destroyed");

void __cdecl Farewell() { Say("dll: atexit"); }

}  // namespace

extern "C" int __stdcall DllMain(void*, unsigned long reason, void* reserved) {
    if (reason == 1) {
        Say("dll: attached");
#if defined(VOKTP_REFUSE_ATTACH)
        atexit(Farewell);
        return 0;
#else
        return atexit(Farewell) == 0;
#endif
    }
    if (reason == 0) Say(reserved ? "dll: detached at process exit" : "dll: detached at unload");
    if (reason == 2) Say("dll: thread attached");
    if (reason == 3) Say("dll: thread detached");
    return 1;
}

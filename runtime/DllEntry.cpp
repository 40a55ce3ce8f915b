// The entry point of a DLL of this build, _DllMainCRTStartup (lld-link's
// default for /dll): the stack cookie, static constructors and the module's
// own DllMain on process attach; DllMain and then the module's atexit
// functions (static destructors) on process detach, which is when the static
// CRT would run them for a DLL.
#include "runtime/CRuntime.h"
#include "runtime/EntryRecords.h"
#include "runtime/SecurityCookie.h"
#include "runtime/StaticConstructors.h"
#include "frame/Loader.h"

namespace {
// This module's atexit functions: a DLL keeps its own, since the process's
// table runs only at process exit, maybe after the DLL is gone.
VoktpExitTable atExitFunctions;
// Whether the process attach went through. Windows calls the entry with
// DLL_PROCESS_DETACH after a refused attach too, when the module's detach
// has run already.
bool attached = false;

void Detach(HINSTANCE instance, LPVOID reserved) {
    attached = false;
    DllMain(instance, DLL_PROCESS_DETACH, reserved);
    _execute_onexit_table(&atExitFunctions);
}
}  // namespace

// The DllMain of a module that has none.
extern "C" BOOL WINAPI voktp_NoDllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
#pragma comment(linker, "/alternatename:_DllMain@12=_voktp_NoDllMain@12")

extern "C" int __cdecl atexit(VoktpInitFunction function) {
    return _register_onexit_function(&atExitFunctions, reinterpret_cast<VoktpExitFunction>(function));
}

// Runs before the cookie is set, so it checks none. A detach, also the one
// of an attach that DllMain refused, runs DllMain first, then the atexit
// functions (static destructors), as the vendor's CRT does.
extern "C" __declspec(safebuffers) BOOL WINAPI _DllMainCRTStartup(HINSTANCE instance, DWORD reason, LPVOID reserved) {
    if (reason == DLL_PROCESS_ATTACH) {
        __security_init_cookie();
        if (_initialize_onexit_table(&atExitFunctions) != 0) return FALSE;
        voktp_runtime::RunStaticConstructors();
        attached = DllMain(instance, reason, reserved) != FALSE;
        if (!attached) Detach(instance, reserved);
        return attached;
    }
    if (reason == DLL_PROCESS_DETACH) {
        if (attached) Detach(instance, reserved);
        return TRUE;
    }
    return DllMain(instance, reason, reserved);
}

// The entry point of a DLL of this build, _DllMainCRTStartup (lld-link's
// default for /dll): the stack cookie, static constructors and the module's
// own DllMain on process attach; the module's atexit functions (static destructors) on
// process detach, which is when the static CRT would run them for a DLL.
#include "runtime/CRuntime.h"
#include "runtime/SecurityCookie.h"
#include "runtime/StaticConstructors.h"
#include "frame/Loader.h"

namespace {
// This module's atexit functions: a DLL keeps its own, since the process's
// table runs only at process exit, maybe after the DLL is gone.
VoktpExitTable atExitFunctions;
}  // namespace

// The DllMain of a module that has none.
extern "C" BOOL WINAPI voktp_NoDllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
#pragma comment(linker, "/alternatename:_DllMain@12=_voktp_NoDllMain@12")

extern "C" int __cdecl atexit(VoktpInitFunction function) {
    return _register_onexit_function(&atExitFunctions, reinterpret_cast<VoktpExitFunction>(function));
}

// Runs before the cookie is set, so it checks none.
extern "C" __declspec(safebuffers) BOOL WINAPI _DllMainCRTStartup(HINSTANCE instance, DWORD reason, LPVOID reserved) {
    if (reason == DLL_PROCESS_ATTACH) {
        voktp_runtime::InitSecurityCookie();
        if (_initialize_onexit_table(&atExitFunctions) != 0) return FALSE;
        voktp_runtime::RunStaticConstructors();
    }
    const BOOL answer = DllMain(instance, reason, reserved);
    if (reason == DLL_PROCESS_DETACH || (reason == DLL_PROCESS_ATTACH && !answer))
        _execute_onexit_table(&atExitFunctions);
    return answer;
}

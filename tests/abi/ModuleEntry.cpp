// Loads the library's DLL (VOKTP_LIBRARY_FILE: VOKTParasolid.dll, or the
// debug variant's VOKTParasolidd.dll) into a program that does not link it, so that the
// loader runs its entry (the runtime's _DllMainCRTStartup, then the library's
// DllMain) on attach and again on detach: a FALSE answer would fail the load.
#include "Check.h"

extern "C" {
__declspec(dllimport) void* __stdcall LoadLibraryA(const char* name);
__declspec(dllimport) void* __stdcall GetModuleHandleA(const char* name);
__declspec(dllimport) void* __stdcall GetProcAddress(void* module, const char* name);
__declspec(dllimport) int __stdcall FreeLibrary(void* module);
}

VOKTP_CASE(EntryRunsOnLoadAndOnUnload) {
    // Already loaded, the entry would not run.
    VOKTP_CHECK(GetModuleHandleA(VOKTP_LIBRARY_FILE) == nullptr);
    // Null: the entry answered FALSE, or a DLL is missing.
    void* module = LoadLibraryA(VOKTP_LIBRARY_FILE);
    VOKTP_CHECK(module != nullptr);
    if (module == nullptr) return;
    typedef int(__cdecl * Marker)();
    Marker marker = reinterpret_cast<Marker>(GetProcAddress(module, "GRUMVELD_TUXO2_INTERNAL_VOKTParasolid"));
    VOKTP_CHECK(marker != nullptr && marker() == 1);
    VOKTP_CHECK(FreeLibrary(module) != 0);
    // Its only reference went.
    VOKTP_CHECK(GetModuleHandleA(VOKTP_LIBRARY_FILE) == nullptr);
}

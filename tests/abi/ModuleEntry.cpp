// Loads VOKTParasolid.dll into a program that does not link it, so that the
// loader runs its entry (the runtime's _DllMainCRTStartup, then the library's
// DllMain) on attach and again on detach: a FALSE answer would fail the load.
// Exits with the number of broken promises.
extern "C" {
__declspec(dllimport) void* __stdcall LoadLibraryA(const char* name);
__declspec(dllimport) void* __stdcall GetModuleHandleA(const char* name);
__declspec(dllimport) void* __stdcall GetProcAddress(void* module, const char* name);
__declspec(dllimport) int __stdcall FreeLibrary(void* module);
__declspec(dllimport) int __cdecl puts(const char* text);
}

namespace {
int failures = 0;
void Check(bool ok, const char* what) {
    if (!ok) {
        puts(what);
        ++failures;
    }
}
}  // namespace

int main() {
    Check(GetModuleHandleA("VOKTParasolid.dll") == nullptr, "module entry: already loaded, the entry would not run");
    void* module = LoadLibraryA("VOKTParasolid.dll");
    Check(module != nullptr, "module entry: the load failed (the entry answered FALSE, or a DLL is missing)");
    if (module == nullptr) return failures;
    typedef int(__cdecl * Marker)();
    Marker marker = reinterpret_cast<Marker>(GetProcAddress(module, "GRUMVELD_TUXO2_INTERNAL_VOKTParasolid"));
    Check(marker != nullptr && marker() == 1, "module entry: the marker by its undecorated name answers 1");
    Check(FreeLibrary(module) != 0, "module entry: FreeLibrary");
    Check(GetModuleHandleA("VOKTParasolid.dll") == nullptr, "module entry: still loaded after its only reference went");
    return failures;
}

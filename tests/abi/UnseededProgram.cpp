// A program whose loader leaves its cookie alone (UnseededLoadConfig.cpp),
// as does that of the DLL it loads: each module's entry seeds its own. The
// program prints both cookies, for a comparison with another run's, and ends
// with 0 when each was seeded, with 2 when one was not, with 3 when the DLL
// did not load.
#include "UnseededCookie.h"

extern "C" {
__declspec(dllimport) void* __stdcall LoadLibraryA(const char* name);
__declspec(dllimport) void* __stdcall GetProcAddress(void* module, const char* name);
__declspec(dllimport) int __cdecl __stdio_common_vfprintf(unsigned long long options, void* stream,
                                                          const char* format, void* locale,
                                                          __builtin_va_list arguments);
__declspec(dllimport) void* __cdecl __acrt_iob_func(unsigned index);
}

namespace {

void Print(const char* format, ...) {
    __builtin_va_list arguments;
    __builtin_va_start(arguments, format);
    __stdio_common_vfprintf(0, __acrt_iob_func(1), format, nullptr, arguments);
    __builtin_va_end(arguments);
}

}  // namespace

int main() {
    const unsigned long cookie = __security_cookie, complement = __security_cookie_complement;
    void* library = LoadLibraryA("abi_unseeded_library.dll");
    if (library == nullptr) return 3;
    typedef unsigned long(__cdecl * Read)(unsigned long*);
    Read read = reinterpret_cast<Read>(GetProcAddress(library, "UnseededCookie"));
    if (read == nullptr) return 3;
    unsigned long libraryComplement = 0;
    const unsigned long libraryCookie = read(&libraryComplement);
    Print("program %08lX %08lX\nlibrary %08lX %08lX\n", cookie, complement, libraryCookie, libraryComplement);
    return SeededByTheEntry(cookie, complement) && SeededByTheEntry(libraryCookie, libraryComplement) ? 0 : 2;
}

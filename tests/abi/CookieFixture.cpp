// A program whose one function fills a stack array: "overrun" writes past its
// end, over the stack cookie, and the cookie check must end the process with
// a fast-fail before the function returns; any other argument stays inside
// and the program ends with 0. Either way the cookie must no longer be the
// image's default value by the time main runs, and the module entry's own
// seeding must replace the default value where a loader left it.
#include "runtime/SecurityCookie.h"

extern "C" {
extern unsigned long __security_cookie;
__declspec(dllimport) int __cdecl strcmp(const char* a, const char* b);
}

namespace {

// Written through a volatile pointer, so that the optimiser neither sees the
// overrun nor turns the loop into a call of memset.
__declspec(noinline) void Fill(volatile char* buffer, int count) {
    for (int i = 0; i < count; ++i) buffer[i] = 'x';
}

__declspec(noinline) int FillArray(int count) {
    char buffer[16];
    Fill(buffer, count);
    return buffer[0];
}

}  // namespace

int main(int argc, char** argv) {
    const unsigned long defaultCookie = 0xBB40E64EUL;
    if (__security_cookie == defaultCookie) return 3;
    // Windows (8 and later) and wine seed the cookie in their loaders, so the
    // entry's seeding, for a loader that does not, is tried here from the
    // default value. Nothing on the stack checks the cookie at this point.
    __security_cookie = defaultCookie;
    voktp_runtime::InitSecurityCookie();
    if (__security_cookie == defaultCookie || (__security_cookie & 0xFFFF0000UL) == 0) return 4;
    const bool overrun = argc == 2 && strcmp(argv[1], "overrun") == 0;
    FillArray(overrun ? 64 : 16);
    return 0;
}

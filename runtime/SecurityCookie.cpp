// The stack cookie of a module built with /GS, which the static CRT defines:
// a function with an array or an address-taken local on its stack stores
// __security_cookie (mixed with its stack pointer) below its return address
// and compares it before it returns; on a mismatch it calls
// __security_check_cookie, which ends the process at once with the status
// STATUS_STACK_BUFFER_OVERRUN, through nothing that an exception handler
// could intercept, since the stack may be an attacker's by then.
//
// The load-config record (LoadConfig.cpp) points at the cookie: a Windows
// loader that knows the field replaces the default value itself, and the
// module's entry point (__security_init_cookie) does it where none did, from the
// same sources as the vendor's CRT and the stack's address besides.
#include "runtime/SecurityCookie.h"

extern "C" {
struct VoktpFileTime {
    unsigned long low;
    unsigned long high;
};
__declspec(dllimport) void __stdcall GetSystemTimeAsFileTime(VoktpFileTime* time);
__declspec(dllimport) unsigned long __stdcall GetCurrentProcessId();
__declspec(dllimport) unsigned long __stdcall GetCurrentThreadId();
__declspec(dllimport) int __stdcall QueryPerformanceCounter(VoktpFileTime* counter);
__declspec(dllimport) int __stdcall IsProcessorFeaturePresent(unsigned long feature);
__declspec(dllimport) void* __stdcall GetCurrentProcess();
__declspec(dllimport) int __stdcall TerminateProcess(void* process, unsigned exitCode);
void __fastfail(unsigned code);
}

namespace {
// The value in the image, which the vendor's toolchain uses on x86 and a
// loader looks for before it replaces the cookie.
constexpr unsigned long defaultCookie = 0xBB40E64EUL;
// FAST_FAIL_STACK_COOKIE_CHECK_FAILURE: Windows ends the process with
// STATUS_STACK_BUFFER_OVERRUN.
constexpr unsigned stackCookieCheckFailure = 2;
constexpr unsigned long fastFailAvailable = 23;  // PF_FASTFAIL_AVAILABLE
constexpr unsigned stackBufferOverrun = 0xC0000409UL;

// A cookie that a loader or an earlier seeding set: not the value in the
// image, and with its high word set (__security_init_cookie).
bool Seeded(unsigned long cookie) { return cookie != defaultCookie && (cookie & 0xFFFF0000UL) != 0; }
}  // namespace

extern "C" {
unsigned long __security_cookie = defaultCookie;
// Its complement, which the vendor's CRT keeps beside it for code that checks both.
unsigned long __security_cookie_complement = ~defaultCookie;

void __fastcall __security_check_cookie(unsigned long cookie) {
    if (cookie == __security_cookie) return;
    // Windows before 8 knows no fast-fail and takes its instruction for an
    // access violation, which a handler could catch: there the process ends
    // itself with the status that the fast-fail would give.
    if (IsProcessorFeaturePresent(fastFailAvailable)) __fastfail(stackCookieCheckFailure);
    TerminateProcess(GetCurrentProcess(), stackBufferOverrun);
    __builtin_trap();
}
}  // extern "C"

extern "C" __declspec(safebuffers) void __cdecl __security_init_cookie() {
    // A loader's cookie is kept and its complement written beside it; one
    // with a zero high word is seeded again, as the vendor's CRT does on x86.
    if (Seeded(__security_cookie)) {
        __security_cookie_complement = ~__security_cookie;
        return;
    }
    VoktpFileTime time = {0, 0};
    GetSystemTimeAsFileTime(&time);
    unsigned long cookie = time.low ^ time.high;
    cookie ^= GetCurrentThreadId();
    cookie ^= GetCurrentProcessId();
    VoktpFileTime counter = {0, 0};
    QueryPerformanceCounter(&counter);
    cookie ^= counter.low ^ counter.high;
    // The stack's place differs from one start to the next too.
    cookie ^= static_cast<unsigned long>(reinterpret_cast<__UINTPTR_TYPE__>(&cookie));
    // Never the value an attacker knows; and high bits set, so that a string
    // copy that stops at a zero cannot rebuild it.
    if (cookie == defaultCookie)
        cookie = defaultCookie + 1;
    else if ((cookie & 0xFFFF0000UL) == 0)
        cookie |= (cookie | 0x4711UL) << 16;
    __security_cookie = cookie;
    __security_cookie_complement = ~cookie;
}

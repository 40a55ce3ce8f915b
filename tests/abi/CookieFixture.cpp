// The stack cookie of a program of this build, with the entropy sources of
// its seeding and the fast-fail's processor feature answered by this
// program (their import slots are defined here, which the runtime support
// linked into it calls through).
//
// Every run first checks the cookie as the loader and the module entry left
// it, then seeds it again from the default value with the sources held
// fixed but one at a time (a failed check prints what it saw and ends the
// program with 3). Then "overrun" writes past a stack array, over
// the cookie, and the check must end the process with a fast-fail before
// the function returns; "overrun-without-fastfail" does the same where the
// processor feature says there is no fast-fail, so the process must end
// itself; any other argument stays inside and the program ends with 0.
#include "runtime/SecurityCookie.h"

extern "C" {
extern unsigned long __security_cookie;
extern unsigned long __security_cookie_complement;
__declspec(dllimport) int __cdecl strcmp(const char* a, const char* b);
__declspec(dllimport) int __cdecl puts(const char* text);
__declspec(dllimport) void* __cdecl __acrt_iob_func(unsigned index);
__declspec(dllimport) int __cdecl fflush(void* stream);
__declspec(dllimport) void* __stdcall GetModuleHandleA(const char* name);
__declspec(dllimport) void* __stdcall GetProcAddress(void* module, const char* name);
__declspec(dllimport) void* __stdcall GetCurrentProcess();
}

namespace {

const unsigned long kDefaultCookie = 0xBB40E64EUL;

struct Pair {
    unsigned long low;
    unsigned long high;
};

// What the seeding's sources answer: held fixed, and not 0, so that each
// is mixed into something.
Pair systemTime = {0x01234567UL, 0x089ABCDEUL}, counter = {0x3C5A7E91UL, 0x00000002UL};
unsigned long threadId = 0x00000F10UL, processId = 0x00000B20UL;
bool fastFailAvailable = true;

void __stdcall GetSystemTime(Pair* time) { *time = systemTime; }
unsigned long __stdcall GetThreadId() { return threadId; }
unsigned long __stdcall GetProcessId() { return processId; }
int __stdcall GetCounter(Pair* value) { return *value = counter, 1; }
int __stdcall IsFeaturePresent(unsigned long feature) { return feature == 23 && fastFailAvailable; }

// Says how it was called, then ends the process as Windows would.
int __stdcall Terminate(void* process, unsigned code) {
    puts(process == GetCurrentProcess() && code == 0xC0000409UL ? "TerminateProcess(self, STATUS_STACK_BUFFER_OVERRUN)"
                                                                 : "TerminateProcess with other arguments");
    fflush(__acrt_iob_func(1));
    typedef int(__stdcall * Real)(void*, unsigned);
    return reinterpret_cast<Real>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "TerminateProcess"))(process, code);
}

}  // namespace

// Defined (extern) as the import slots that the runtime support calls through.
extern "C" void(__stdcall* const systemTimeSlot)(Pair*) __asm__("__imp__GetSystemTimeAsFileTime@4") = GetSystemTime;
extern "C" unsigned long(__stdcall* const threadIdSlot)() __asm__("__imp__GetCurrentThreadId@0") = GetThreadId;
extern "C" unsigned long(__stdcall* const processIdSlot)() __asm__("__imp__GetCurrentProcessId@0") = GetProcessId;
extern "C" int(__stdcall* const counterSlot)(Pair*) __asm__("__imp__QueryPerformanceCounter@4") = GetCounter;
extern "C" int(__stdcall* const featureSlot)(unsigned long) __asm__("__imp__IsProcessorFeaturePresent@4") = IsFeaturePresent;
extern "C" int(__stdcall* const terminateSlot)(void*, unsigned) __asm__("__imp__TerminateProcess@8") = Terminate;

namespace {

bool InStep() { return __security_cookie_complement == ~__security_cookie; }

bool Wrong(const char* what) {
    puts(what);
    return false;
}

// The cookie that the seeding leaves, from start (and a complement out of
// step) with the sources as they are now. Always called from the same
// frame, so that the stack address it mixes in is the same.
__declspec(noinline) unsigned long Seed(unsigned long start = kDefaultCookie) {
    __security_cookie = start;
    __security_cookie_complement = 0;
    __security_init_cookie();
    return __security_cookie;
}

// The same from a deeper stack.
__declspec(noinline) __declspec(safebuffers) unsigned long SeedDeeper(int depth) {
    volatile char frame[64];
    frame[0] = 0;
    unsigned long cookie = depth > 0 ? SeedDeeper(depth - 1) : Seed();
    return cookie + frame[0];
}

// Nothing on the stack checks the cookie while these run: each changes it.
__declspec(safebuffers) bool SeedingAsItMustBe() {
    // As the loader (which replaces the default value) and the entry left it.
    if (__security_cookie == kDefaultCookie || (__security_cookie & 0xFFFF0000UL) == 0 || !InStep())
        return Wrong("the cookie as the program starts");
    const unsigned long kept = __security_cookie;

    // The sources as they are, and the stack's address.
    const unsigned long base = Seed();
    if (!InStep() || base == kDefaultCookie || (base & 0xFFFF0000UL) == 0) return Wrong("seeded from fixed sources");
    // Each source counts, mixed in as it is.
    const unsigned long v = 0x5A5A0000UL;
    unsigned long* const sources[] = {&systemTime.low, &systemTime.high, &threadId,
                                      &processId,      &counter.low,     &counter.high};
    for (unsigned long* source : sources) {
        *source ^= v;
        const unsigned long cookie = Seed();
        *source ^= v;
        if (cookie != (base ^ v) || !InStep()) return Wrong("one source changed");
    }
    if (SeedDeeper(2) == base) return Wrong("seeded on a deeper stack");
    // Sources that would give the default value, or a zero high word, give
    // neither; the low word stays.
    const unsigned long time = systemTime.low;
    systemTime.low = time ^ base ^ kDefaultCookie;
    unsigned long cookie = Seed();
    if (cookie == kDefaultCookie || (cookie & 0xFFFF0000UL) == 0 || !InStep()) return Wrong("sources giving the default");
    const unsigned long lowWords[] = {0x1234UL, 0};
    for (unsigned long low : lowWords) {
        systemTime.low = time ^ base ^ low;
        cookie = Seed();
        if ((cookie & 0xFFFF0000UL) == 0 || (cookie & 0xFFFFUL) != low || !InStep())
            return Wrong("sources giving a zero high word");
    }
    systemTime.low = time;

    // A seeded cookie is kept, and its complement written; one with a zero
    // high word is seeded again.
    if (Seed(0x12345678UL) != 0x12345678UL || !InStep()) return Wrong("a seeded cookie");
    if (Seed(0x00005678UL) != base || !InStep()) return Wrong("a cookie with a zero high word");

    __security_cookie = kept;
    __security_cookie_complement = ~kept;
    return true;
}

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

__declspec(safebuffers) int main(int argc, char** argv) {
    if (!SeedingAsItMustBe()) return 3;
    const char* mode = argc == 2 ? argv[1] : "";
    fastFailAvailable = strcmp(mode, "overrun-without-fastfail") != 0;
    const bool overrun = strcmp(mode, "overrun") == 0 || !fastFailAvailable;
    FillArray(overrun ? 64 : 16);
    return 0;
}

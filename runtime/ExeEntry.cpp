// The entry point of a console program of this build, mainCRTStartup
// (lld-link's default for /subsystem:console): the stack cookie, static
// constructors, then main with the split command line, then exit(), which
// runs the atexit functions (static destructors) and flushes the C
// runtime's streams.
//
// An exception that nothing handles (a trap of the undefined-behaviour
// checks, a C++ exception that no catch takes) ends the program with the
// exception's code, as the static CRT's entry does. Without that, wine
// starts its debugger and the program ends with 0, which a test would pass.
#include "runtime/CRuntime.h"
#include "runtime/EntryRecords.h"
#include "runtime/SecurityCookie.h"
#include "runtime/StaticConstructors.h"

extern "C" {
// The start of EXCEPTION_POINTERS and EXCEPTION_RECORD: the code comes first.
struct VoktpExceptionPointers {
    const unsigned long* record;
    void* context;
};
typedef long(__stdcall* VoktpExceptionFilter)(VoktpExceptionPointers* exception);
__declspec(dllimport) VoktpExceptionFilter __stdcall SetUnhandledExceptionFilter(VoktpExceptionFilter filter);
}

int main(int argc, char** argv);

namespace {

long __stdcall EndWithExceptionCode(VoktpExceptionPointers* exception) {
    _exit(static_cast<int>(exception->record[0]));
}

}  // namespace

extern "C" int __cdecl atexit(VoktpInitFunction function) { return _crt_atexit(function); }

// Runs before the cookie is set, so it checks none.
extern "C" __declspec(safebuffers) void __cdecl mainCRTStartup() {
    __security_init_cookie();
    SetUnhandledExceptionFilter(EndWithExceptionCode);
    _configure_narrow_argv(1);
    voktp_runtime::RunStaticConstructors();
    exit(main(*__p___argc(), *__p___argv()));
}

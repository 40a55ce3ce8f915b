// The entry point of a console program of this build, mainCRTStartup
// (lld-link's default for /subsystem:console): static constructors, then
// main with the split command line, then exit(), which runs the atexit
// functions (static destructors) and flushes the C runtime's streams.
#include "cmake/msvc/runtime/CRuntime.h"
#include "cmake/msvc/runtime/StaticConstructors.h"

int main(int argc, char** argv);

extern "C" int __cdecl atexit(VoktpInitFunction function) { return _crt_atexit(function); }

extern "C" void __cdecl mainCRTStartup() {
    _configure_narrow_argv(1);
    voktp_runtime::RunStaticConstructors();
    exit(main(*__p___argc(), *__p___argv()));
}

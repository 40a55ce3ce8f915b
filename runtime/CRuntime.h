// What the runtime-support pieces call in the dynamic C runtime (ucrtbase.dll).
// No vendor header exists on this machine; these are the documented
// signatures, declared here for this build alone.
#ifndef VOKTP_MSVC_RUNTIME_CRUNTIME_H
#define VOKTP_MSVC_RUNTIME_CRUNTIME_H

#include "frame/StandardLibrary.h"

extern "C" {

typedef void(__cdecl* VoktpInitFunction)();
typedef int(__cdecl* VoktpExitFunction)();

// A table of functions to run at exit, filled and run by the runtime.
struct VoktpExitTable {
    VoktpExitFunction* first;
    VoktpExitFunction* last;
    VoktpExitFunction* end;
};

__declspec(dllimport) void* __cdecl malloc(std::size_t bytes);
__declspec(dllimport) void __cdecl free(void* block);
// Calls the installed new-handler; 0 when there is none or it freed nothing.
// What the handler throws passes through.
__declspec(dllimport) int __cdecl _callnewh(std::size_t bytes);

__declspec(dllimport) void __cdecl _initterm(VoktpInitFunction* first, VoktpInitFunction* last);
__declspec(dllimport) int __cdecl _initialize_onexit_table(VoktpExitTable* table);
__declspec(dllimport) int __cdecl _register_onexit_function(VoktpExitTable* table, VoktpExitFunction function);
__declspec(dllimport) int __cdecl _execute_onexit_table(VoktpExitTable* table);
// Registers with the process's own table, which exit() runs.
__declspec(dllimport) int __cdecl _crt_atexit(VoktpInitFunction function);

// 1: split the command line without expanding wildcards.
__declspec(dllimport) int __cdecl _configure_narrow_argv(int mode);
__declspec(dllimport) int* __cdecl __p___argc();
__declspec(dllimport) char*** __cdecl __p___argv();
__declspec(dllimport) __declspec(noreturn) void __cdecl exit(int code);
// Ends the process at once: no atexit functions, no flushing.
__declspec(dllimport) __declspec(noreturn) void __cdecl _exit(int code);

}  // extern "C"

#endif

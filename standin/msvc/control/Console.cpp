#include "Console.h"

extern "C" {
__declspec(dllimport) void* __cdecl __acrt_iob_func(unsigned index);
__declspec(dllimport) int __cdecl __stdio_common_vfprintf(unsigned long long options, void* stream,
                                                          const char* format, void* locale,
                                                          __builtin_va_list arguments);
__declspec(dllimport) int __cdecl fflush(void* stream);
}

void standin::PrintList(const char* format, __builtin_va_list arguments) {
    void* out = __acrt_iob_func(1);
    __stdio_common_vfprintf(0, out, format, nullptr, arguments);
    fflush(out);
}

void standin::Print(const char* format, ...) {
    __builtin_va_list arguments;
    __builtin_va_start(arguments, format);
    PrintList(format, arguments);
    __builtin_va_end(arguments);
}

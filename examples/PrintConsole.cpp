// Print on the Microsoft-ABI build, which has no C headers: the stand-ins'
// console formats with ucrtbase.dll.
#include "Console.h"
#include "Flows.h"

void Print(const char* format, ...) {
    __builtin_va_list arguments;
    __builtin_va_start(arguments, format);
    standin::PrintList(format, arguments);
    __builtin_va_end(arguments);
}

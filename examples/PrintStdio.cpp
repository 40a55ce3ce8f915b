// Print on the targets with a C library: the native and the mingw build.
#include <cstdarg>
#include <cstdio>

#include "Flows.h"

void Print(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::vprintf(format, arguments);
    va_end(arguments);
    std::fflush(stdout);
}

// printf for the tests and sample flows of the Microsoft-ABI build, which has
// no C standard headers: formats with ucrtbase.dll onto standard output and
// flushes, so that output keeps its order with wine's own. PrintList takes
// the arguments of a caller's own variadic function.
#ifndef VOKTSTANDIN_CONSOLE_H
#define VOKTSTANDIN_CONSOLE_H

namespace standin {

void Print(const char* format, ...);
void PrintList(const char* format, __builtin_va_list arguments);

}  // namespace standin

#endif

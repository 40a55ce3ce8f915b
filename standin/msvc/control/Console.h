// printf for the tests and sample flows of the Microsoft-ABI build, which has
// no C standard headers: formats with ucrtbase.dll onto standard output and
// flushes, so that output keeps its order with wine's own.
#ifndef VOKTSTANDIN_CONSOLE_H
#define VOKTSTANDIN_CONSOLE_H

namespace standin {

void Print(const char* format, ...);

}  // namespace standin

#endif

// The object merged into the library's import library (cmake/msvc/
// RuntimeGuard.cmake), which the public header makes every client link pull
// in: through the header it carries the record of the runtime this variant
// of the DLL was built for, and the linker refuses a client object whose
// record differs. The symbol is what the header names; nothing reads it.
#include "VOKTParasolid.h"

extern "C" const int VOKTParasolid_runtime_guard = 1;

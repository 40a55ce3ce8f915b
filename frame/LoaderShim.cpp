// Linux only: the loader's DisableThreadLibraryCalls, which does nothing here.
// Weak, so that a test program linking the entry can observe the call with a
// definition of its own.
#include "frame/Loader.h"

#if !defined(_WIN32)
extern "C" __attribute__((weak)) BOOL DisableThreadLibraryCalls(HINSTANCE) { return TRUE; }
#endif

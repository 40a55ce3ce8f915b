#include "frame/Loader.h"

// Nothing to set up or tear down: the library keeps no state. Thread
// notifications are asked to be switched off; the loader may refuse (a module
// with a TLS directory, as every mingw-w64 DLL has), and then they arrive and
// the entry does nothing for them.
extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) DisableThreadLibraryCalls(instance);
    return TRUE;
}

#include "frame/Loader.h"

// Nothing to set up or tear down: the library keeps no state. Thread
// notifications are switched off so that no thread start or end enters it.
extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) DisableThreadLibraryCalls(instance);
    return TRUE;
}

// The part of the Windows loader that the module entry uses. On Linux, where
// no loader calls the entry, a stand-in of our own declares the same names.
#ifndef VOKTP_FRAME_LOADER_H
#define VOKTP_FRAME_LOADER_H

#if defined(_WIN32)
#  include <windows.h>
#else
typedef int BOOL;
typedef unsigned long DWORD;
typedef void* HINSTANCE;
typedef void* LPVOID;
#  define WINAPI
#  define TRUE 1
#  define DLL_PROCESS_DETACH 0
#  define DLL_PROCESS_ATTACH 1
#  define DLL_THREAD_ATTACH 2
#  define DLL_THREAD_DETACH 3
extern "C" BOOL DisableThreadLibraryCalls(HINSTANCE module);
#endif

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);

#endif

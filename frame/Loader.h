// The part of the Windows loader that the module entry uses. mingw builds
// take it from <windows.h>. The Microsoft-ABI build has no Windows headers and
// Linux has no loader: there the names are declared here (on Linux a stand-in
// of our own defines DisableThreadLibraryCalls).
#ifndef VOKTP_FRAME_LOADER_H
#define VOKTP_FRAME_LOADER_H

#if defined(_WIN32) && !defined(VOKTP_NO_STANDARD_LIBRARY)
#  include <windows.h>
#else
typedef int BOOL;
typedef unsigned long DWORD;
typedef void* HINSTANCE;
typedef void* LPVOID;
#  if defined(_WIN32)
#    define WINAPI __stdcall
#    define VOKTP_KERNEL32_API __declspec(dllimport)
#  else
#    define WINAPI
#    define VOKTP_KERNEL32_API
#  endif
#  define TRUE 1
#  define FALSE 0
#  define DLL_PROCESS_DETACH 0
#  define DLL_PROCESS_ATTACH 1
#  define DLL_THREAD_ATTACH 2
#  define DLL_THREAD_DETACH 3
extern "C" VOKTP_KERNEL32_API BOOL WINAPI DisableThreadLibraryCalls(HINSTANCE module);
#endif

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);

#endif

#include "Flows.h"

#if defined(_WIN32)
// The two loader functions, declared here: the Microsoft-ABI build has no
// Windows headers.
extern "C" {
__declspec(dllimport) void* __stdcall GetModuleHandleA(const char* name);
__declspec(dllimport) void* __stdcall GetProcAddress(void* module, const char* name);
}
#else
#  include <dlfcn.h>
#endif

namespace {

typedef int (*Marker)();

// The marker, found by its undecorated name as the framework looks for it.
Marker FindMarker() {
    const char* name = "GRUMVELD_TUXO2_INTERNAL_VOKTParasolid";
#if defined(_WIN32)
    // A client of the Microsoft toolchain's debug runtime has the debug variant.
#  if defined(_MSC_VER) && defined(_DEBUG)
    void* module = GetModuleHandleA("VOKTParasolidd.dll");
#  else
    void* module = GetModuleHandleA("VOKTParasolid.dll");
#  endif
    return module ? reinterpret_cast<Marker>(GetProcAddress(module, name)) : nullptr;
#else
    void* module = dlopen("libVOKTParasolid.so.1", RTLD_NOW | RTLD_NOLOAD);
    Marker marker = module ? reinterpret_cast<Marker>(dlsym(module, name)) : nullptr;
    if (module) dlclose(module);
    return marker;
#endif
}

}  // namespace

bool ShowFrame() {
    Print("== module ==\n");
    Marker marker = FindMarker();
    int answer = marker ? marker() : 0;
    Print("marker GRUMVELD_TUXO2_INTERNAL_VOKTParasolid found: %s, answers %d\n", marker ? "yes" : "no", answer);
    Print("result codes: ResultSuccess 0x%08lX, ResultFailure 0x%08lX, ResultInvalidObject 0x%08lX\n",
          static_cast<unsigned long>(ResultSuccess), static_cast<unsigned long>(ResultFailure),
          static_cast<unsigned long>(ResultInvalidObject));
    VOKTResult ok(ResultSuccess), failed(ResultFailure);
    Print("IsSuccess: ResultSuccess %d, ResultFailure %d\n", ok.IsSuccess(), failed.IsSuccess());
    return answer == 1 && ok.IsSuccess() && !failed.IsSuccess();
}

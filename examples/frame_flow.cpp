#include <cstdio>

#if defined(_WIN32)
#  include <windows.h>
#else
#  include <dlfcn.h>
#endif

#include "Flows.h"
#include "VOKTParasolid.h"

bool ShowFrame() {
    std::printf("== module ==\n");
    // The marker is found by its undecorated name, as the framework looks for it.
#if defined(_WIN32)
    HMODULE module = GetModuleHandleA("VOKTParasolid.dll");
    typedef int (*Marker)();
    Marker marker = module ? reinterpret_cast<Marker>(GetProcAddress(module, "GRUMVELD_TUXO2_INTERNAL_VOKTParasolid")) : 0;
#else
    void* module = dlopen("libVOKTParasolid.so.1", RTLD_NOW | RTLD_NOLOAD);
    typedef int (*Marker)();
    Marker marker = module ? reinterpret_cast<Marker>(dlsym(module, "GRUMVELD_TUXO2_INTERNAL_VOKTParasolid")) : 0;
    if (module) dlclose(module);
#endif
    int answer = marker ? marker() : 0;
    std::printf("marker GRUMVELD_TUXO2_INTERNAL_VOKTParasolid found: %s, answers %d\n", marker ? "yes" : "no", answer);
    std::printf("result codes: ResultSuccess 0x%08lX, ResultFailure 0x%08lX, ResultInvalidObject 0x%08lX\n",
                static_cast<unsigned long>(ResultSuccess), static_cast<unsigned long>(ResultFailure),
                static_cast<unsigned long>(ResultInvalidObject));
    VOKTResult ok(ResultSuccess), failed(ResultFailure);
    std::printf("IsSuccess: ResultSuccess %d, ResultFailure %d\n", ok.IsSuccess(), failed.IsSuccess());
    return answer == 1 && ok.IsSuccess() && !failed.IsSuccess();
}

#include "Console.h"
#include "Flows.h"
#include "VOKTParasolid.h"

extern "C" {
__declspec(dllimport) void* __stdcall GetModuleHandleA(const char* name);
__declspec(dllimport) void* __stdcall GetProcAddress(void* module, const char* name);
}

using standin::Print;

bool ShowFrame() {
    Print("== module ==\n");
    // Found by its undecorated name, as the framework looks for it.
    void* module = GetModuleHandleA("VOKTParasolid.dll");
    typedef int(__cdecl * Marker)();
    Marker marker =
        module ? reinterpret_cast<Marker>(GetProcAddress(module, "GRUMVELD_TUXO2_INTERNAL_VOKTParasolid")) : nullptr;
    int answer = marker ? marker() : 0;
    Print("marker GRUMVELD_TUXO2_INTERNAL_VOKTParasolid found: %s, answers %d\n", marker ? "yes" : "no", answer);
    Print("result codes: ResultSuccess 0x%08lX, ResultFailure 0x%08lX, ResultInvalidObject 0x%08lX\n",
          static_cast<unsigned long>(ResultSuccess), static_cast<unsigned long>(ResultFailure),
          static_cast<unsigned long>(ResultInvalidObject));
    VOKTResult ok(ResultSuccess), failed(ResultFailure);
    Print("IsSuccess: ResultSuccess %d, ResultFailure %d\n", ok.IsSuccess(), failed.IsSuccess());
    return answer == 1 && ok.IsSuccess() && !failed.IsSuccess();
}

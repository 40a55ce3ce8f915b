// The module's marker, found as the framework finds it, and the host result
// type that every operation answers by value.
#include "Kit.h"

extern "C" {
__declspec(dllimport) void* __stdcall GetModuleHandleA(const char* name);
__declspec(dllimport) void* __stdcall GetProcAddress(void* module, const char* name);
}

VOKTP_CASE(MarkerFoundByItsUndecoratedName) {
    void* module = GetModuleHandleA(VOKTP_LIBRARY_FILE);
    VOKTP_CHECK(module != nullptr);
    typedef int(__cdecl * Marker)();
    Marker marker = reinterpret_cast<Marker>(GetProcAddress(module, "GRUMVELD_TUXO2_INTERNAL_VOKTParasolid"));
    VOKTP_CHECK(marker != nullptr);
    if (marker) {
        VOKTP_CHECK_EQ(marker(), 1);
        VOKTP_CHECK_EQ(marker(), 1);
    }
    VOKTP_CHECK_EQ(GRUMVELD_TUXO2_INTERNAL_VOKTParasolid(), 1);
    VOKTP_CHECK_EQ(standin::JournalSize(), 0);
}

VOKTP_CASE(ResultCodesAndCombination) {
    VOKTResult ok(ResultSuccess), failed(ResultFailure), invalid(ResultInvalidObject);
    VOKTP_CHECK(ok.IsSuccess());
    VOKTP_CHECK(!failed.IsSuccess());
    VOKTP_CHECK(!invalid.IsSuccess());
    ok &= failed;
    VOKTP_CHECK(!ok.IsSuccess());
    failed = ResultSuccess;
    VOKTP_CHECK_EQ(kit::Code(failed), ResultSuccess);
    VOKTP_CHECK_EQ(sizeof(VOKTResult), 4);
}

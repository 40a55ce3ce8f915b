#include <gtest/gtest.h>

#if defined(_WIN32)

#include <windows.h>

namespace {

const char kMarker[] = "GRUMVELD_TUXO2_INTERNAL_VOKTParasolid";

// This program does not link the library, so loading it runs its entry, and
// a FALSE answer on process attach would fail the load. (Whether the loader
// honours DisableThreadLibraryCalls is its matter: it refuses it for an image
// with a TLS directory, which every mingw-built DLL carries.)
TEST(ModuleEntry, LoadingAndUnloadingRunTheEntryAndReachTheMarker) {
    ASSERT_EQ(GetModuleHandleA("VOKTParasolid.dll"), nullptr) << "already loaded: the entry would not run";
    HMODULE module = LoadLibraryA("VOKTParasolid.dll");
    ASSERT_NE(module, nullptr) << "the entry answered FALSE or a dependency is missing: " << GetLastError();

    typedef int (*Marker)();
    Marker marker = reinterpret_cast<Marker>(reinterpret_cast<void*>(GetProcAddress(module, kMarker)));
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker(), 1);

    EXPECT_TRUE(FreeLibrary(module));
    EXPECT_EQ(GetModuleHandleA("VOKTParasolid.dll"), nullptr) << "still loaded after its only reference went";
}

}  // namespace

#else

#include <vector>

#include "frame/Loader.h"

namespace {
std::vector<HINSTANCE> disabled;
}

// Takes the place of the weak stand-in in the library's objects.
extern "C" BOOL DisableThreadLibraryCalls(HINSTANCE module) {
    disabled.push_back(module);
    return TRUE;
}

namespace {

TEST(ModuleEntry, OnlyProcessAttachSwitchesOffThreadCallsForItsOwnInstance) {
    HINSTANCE self = reinterpret_cast<HINSTANCE>(0x6A000);
    const struct {
        DWORD reason;
        bool switchesOff;
    } cases[] = {
        {DLL_PROCESS_ATTACH, true}, {DLL_THREAD_ATTACH, false}, {DLL_THREAD_DETACH, false},
        {DLL_PROCESS_DETACH, false}, {7, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        disabled.clear();
        int reserved = 0;
        EXPECT_EQ(DllMain(self, c.reason, &reserved), TRUE);
        EXPECT_EQ(disabled, c.switchesOff ? std::vector<HINSTANCE>{self} : std::vector<HINSTANCE>{});
    }
}

}  // namespace

#endif

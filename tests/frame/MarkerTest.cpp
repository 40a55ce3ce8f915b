// A client's view of the shared library's exports.
#include <gtest/gtest.h>

#include <cstddef>

#include "VOKTParasolid.h"

#if defined(_WIN32)
#  include <windows.h>
#else
#  include <dlfcn.h>
#endif

namespace {

typedef int (*Marker)();

// Looks a name up in the copy of the library already loaded in this process. A missing module is
// recorded as a test failure, because the null returned for it would otherwise pass for "not
// exported".
void* FindExport(const char* name) {
#if defined(_WIN32)
    HMODULE module = GetModuleHandleA("VOKTParasolid.dll");
    if (module == nullptr) {
        ADD_FAILURE() << "VOKTParasolid.dll is not loaded";
        return nullptr;
    }
    return reinterpret_cast<void*>(GetProcAddress(module, name));
#else
    // RTLD_NOLOAD yields a handle only if the library is already loaded, so the lookup can't bring
    // it in itself.
    void* module = dlopen(VOKTP_LIBRARY_SONAME, RTLD_NOW | RTLD_NOLOAD);
    if (module == nullptr) {
        ADD_FAILURE() << VOKTP_LIBRARY_SONAME << " is not loaded: " << dlerror();
        return nullptr;
    }
    void* symbol = dlsym(module, name);
    // Drops only the reference dlopen added; the program's own link keeps the library loaded and
    // the symbol valid.
    dlclose(module);
    return symbol;
#endif
}

// Runs first in its own process: nothing else of the library has been used.
TEST(Marker, AnswersOneOnEveryCallUnderItsUndecoratedName) {
    Marker byName = reinterpret_cast<Marker>(FindExport("GRUMVELD_TUXO2_INTERNAL_VOKTParasolid"));
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName, &GRUMVELD_TUXO2_INTERNAL_VOKTParasolid) << "the header binds another function";
    for (int call = 0; call < 3; ++call) {
        EXPECT_EQ(byName(), 1);
        EXPECT_EQ(GRUMVELD_TUXO2_INTERNAL_VOKTParasolid(), 1);
    }
}

TEST(Marker, InternalsAreNotExported) {
    // The mangled names end in the code for size_t's type: j for unsigned int, m for unsigned
    // long.
    const char* const internals[] = {
#if defined(_WIN32)
        "DllMain@12",
        "_DllMain@12",
        "_ZN5voktp13AllocateBytesEj",
        "_ZN5voktp18AllocateArrayBytesEj",
#else
        "DllMain",
        "DisableThreadLibraryCalls",
        "_ZN5voktp13AllocateBytesEm",
        "_ZN5voktp18AllocateArrayBytesEm",
#endif
    };
    for (const char* name : internals) EXPECT_EQ(FindExport(name), nullptr) << name;
}

}  // namespace

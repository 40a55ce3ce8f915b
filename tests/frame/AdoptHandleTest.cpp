/*
 * Drives AdoptHandle through a table of held and offered handles, checking after each call both
 * the handle left in the holder and the list of handles passed to Release.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frame/AdoptHandle.h"

namespace {

std::vector<void*> released;
void Release(void* handle) { released.push_back(handle); }

// Release only records handles and the checks only compare them, so made-up addresses do.
void* const kOld = reinterpret_cast<void*>(0x1000);
void* const kNew = reinterpret_cast<void*>(0x2000);

TEST(AdoptHandle, ReleasesTheOldHandleOnlyWhenANewOneComes) {
    const struct {
        const char* what;
        void* held;
        void* offered;
        void* heldAfter;
        std::vector<void*> released;
    } cases[] = {
        {"null on an empty holder", nullptr, nullptr, nullptr, {}},
        {"null on a holder", kOld, nullptr, kOld, {}},
        {"the handle already held", kOld, kOld, kOld, {}},
        {"another handle", kOld, kNew, kNew, {kOld}},
        {"a handle on an empty holder", nullptr, kNew, kNew, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        released.clear();
        void* held = c.held;
        // The call rewrites held in place: kOld offered kNew leaves kNew.
        voktp::AdoptHandle(held, c.offered, Release);
        EXPECT_EQ(held, c.heldAfter);
        EXPECT_EQ(released, c.released);
    }
}

}  // namespace

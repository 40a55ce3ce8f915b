// The failure injector that the other tests rely on, in a program that links
// the library's objects: there every nothrow allocation is the library's.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <new>

#include "frame/Allocate.h"
#include "support/AllocFaults.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// Allocates through voktp::kAlloc and AllocateBytes, and compares Count and Live with the blocks
// the test itself holds. The armed failure, the count and the table of live blocks are global to
// the program, so Reset runs before and after each test to keep one from disturbing the next. The
// last test, built only with AddressSanitizer, checks that tracking a block does not hide it from
// the leak check.
class AllocFaults : public ::testing::Test {
protected:
    void SetUp() override { allocfaults::Reset(); }
    void TearDown() override { allocfaults::Reset(); }
};

TEST_F(AllocFaults, FailsExactlyTheNthLibraryAllocation) {
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        allocfaults::FailNth(n);
        int* blocks[4];
        // Four allocations for at most the third failing, so that at least one follows the failure
        // and must succeed. With n = 2, blocks[1] is null, Count is 4 and Live is 3.
        for (int i = 0; i < 4; ++i) blocks[i] = new (voktp::kAlloc) int[2];
        for (int i = 0; i < 4; ++i) EXPECT_EQ(blocks[i] == nullptr, i + 1 == n) << "allocation " << i + 1;
        EXPECT_EQ(allocfaults::Count(), 4);
        EXPECT_EQ(allocfaults::Live(), 3);
        for (int* b : blocks) delete[] b;
        EXPECT_EQ(allocfaults::Live(), 0);
    }
}

TEST_F(AllocFaults, DisarmAndResetStopTheFailureAndTheCount) {
    allocfaults::FailNth(1);
    allocfaults::Disarm();
    int* kept = new (voktp::kAlloc) int(1);
    EXPECT_NE(kept, nullptr);
    EXPECT_EQ(allocfaults::Count(), 1);
    EXPECT_EQ(allocfaults::Live(), 1);

    allocfaults::FailNth(1);
    allocfaults::Reset();
    int* next = new (voktp::kAlloc) int(2);
    EXPECT_NE(next, nullptr);
    EXPECT_EQ(allocfaults::Count(), 1);
    EXPECT_EQ(allocfaults::Live(), 1);  // kept was forgotten by Reset
    // Live must ignore a block it has forgotten; if this lowered the count, the check below would
    // see -1.
    delete kept;
    delete next;
    EXPECT_EQ(allocfaults::Live(), 0);
}

TEST_F(AllocFaults, ThrowingAllocationsAreNotTheLibrarys) {
    allocfaults::FailNth(1);
    int* plain = new int(3);
    int* array = new int[3];
    EXPECT_EQ(allocfaults::Count(), 0);
    EXPECT_EQ(allocfaults::Live(), 0);
    delete plain;
    delete[] array;
    // The failure armed at the top is still waiting, and the first nothrow allocation takes it.
    EXPECT_EQ(voktp::AllocateBytes(8), nullptr) << "the armed failure went to a throwing allocation";
    EXPECT_EQ(allocfaults::Count(), 1);
}

TEST_F(AllocFaults, TracksManyBlocksFreedInAnyOrder) {
    const int kBlocks = 3000;
    static char* blocks[kBlocks];
    for (int i = 0; i < kBlocks; ++i) blocks[i] = new (voktp::kAlloc) char[1 + i % 40];
    EXPECT_EQ(allocfaults::Live(), kBlocks);
    int freed = 0;
    for (int step = 0; step < 7; ++step) {
        // Frees every seventh block from a moving start: the first step takes 0, 7, up to 2996,
        // which is 429 blocks and leaves 2571. The gaps fall all over the table, and each block
        // still alive must be found later.
        for (int i = step; i < kBlocks; i += 7, ++freed) delete[] blocks[i];
        EXPECT_EQ(allocfaults::Live(), kBlocks - freed);
    }
    EXPECT_EQ(allocfaults::Live(), 0);
}

#if defined(__SANITIZE_ADDRESS__)
// A pointer kept in plain form would count as a reference and the block would not be reported as
// leaked.
const std::uintptr_t kHide = 0x0F0F0F0F;

// Not inlined, so that the plain pointer stays in a frame that is gone when the caller goes on.
__attribute__((noinline)) std::uintptr_t LeakOneBlock() {
    int* block = new (voktp::kAlloc) int[16];
    return reinterpret_cast<std::uintptr_t>(block) ^ kHide;
}

// Overwrites the stack that LeakOneBlock used, where a stale copy of the pointer could still be
// found.
__attribute__((noinline)) void ScrubStack() {
    volatile char scratch[8192];
    std::memset(const_cast<char*>(scratch), 0, sizeof scratch);
}

TEST_F(AllocFaults, LeakSanitizerStillSeesALostLibraryBlock) {
    // A leak already present would make the second check pass without proving anything.
    ASSERT_EQ(__lsan_do_recoverable_leak_check(), 0) << "a leak before the test";
    std::uintptr_t hidden = LeakOneBlock();
    ScrubStack();
    EXPECT_EQ(allocfaults::Live(), 1);
    EXPECT_NE(__lsan_do_recoverable_leak_check(), 0);
    // Frees the block after all, so the leak check at exit does not report it.
    delete[] reinterpret_cast<int*>(hidden ^ kHide);
}
#endif

}  // namespace

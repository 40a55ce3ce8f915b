// The failure injector in a program that links the shared library: only the
// library's allocations count, not the program's own nothrow ones. Built with
// each memory source; the untracked one counts no live blocks.
#include <new>

#include "VOKTParasolid.h"
#include "support/AllocFaults.h"
#include "support/HostTest.h"

namespace {

class AllocFaultsShared : public HostTest {};

void ExpectLive(int blocks) {
#if defined(VOKTP_ALLOC_FAULTS_UNTRACKED)
    (void)blocks;
#else
    EXPECT_EQ(allocfaults::Live(), blocks);
#endif
}

TEST_F(AllocFaultsShared, CountsAndFailsOnlyTheLibrarysAllocations) {
    VOKTParasolidLayer layer;
    ASSERT_EQ(layer.SetLayerName("abc").GetCode(), ResultSuccess);
    allocfaults::FailNth(1);

    int* own = new (std::nothrow) int(5);
    ASSERT_NE(own, nullptr) << "the program's own allocation took the armed failure";
    EXPECT_EQ(allocfaults::Count(), 0);
    ExpectLive(0);

    char* name = nullptr;
    EXPECT_EQ(layer.GetLayerName(name).GetCode(), ResultFailure);
    EXPECT_EQ(name, nullptr);
    EXPECT_EQ(allocfaults::Count(), 1);

    EXPECT_EQ(layer.GetLayerName(name).GetCode(), ResultSuccess);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(allocfaults::Count(), 2);
    ExpectLive(1);
    delete[] name;
    ExpectLive(0);
    delete own;
}

}  // namespace

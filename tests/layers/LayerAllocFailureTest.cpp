// When the library's own allocations fail: no C-layer object is left owned by
// nobody, nothing is reported as success that was not done, and nothing the
// caller holds is overwritten.
#include "JournalWords.h"
#include "VOKTParasolid.h"
#include "VOKTStandin.h"
#include "support/AllocFaults.h"
#include "support/HostTest.h"

namespace {

class LayerAllocFailure : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        allocfaults::Reset();
    }
    void TearDown() override {
        allocfaults::Disarm();
        EXPECT_EQ(allocfaults::Live(), 0) << "library memory left behind";
        HostTest::TearDown();
    }
};

TEST_F(LayerAllocFailure, GetLayerAtWithoutMemoryForTheLayerReleasesTheHandedOutObject) {
    VOKTParasolidLayerFilter filter;
    VOKTParasolidLayer mine;
    ASSERT_EQ(filter.AddLayer(&mine).GetCode(), ResultSuccess);
    standin::ClearJournal();

    allocfaults::FailNth(1);
    VOKTParasolidLayer* layer = &mine;
    EXPECT_EQ(filter.GetLayerAt(0, layer).GetCode(), ResultFailure);
    EXPECT_EQ(allocfaults::Count(), 1);
    EXPECT_EQ(layer, &mine);
    EXPECT_EQ(Released("VOKTopParasolidC_ReleaseLayerDataObject"),
              std::vector<std::uintptr_t>{HandedOut(standin::CallsOf("VOKTopParasolidC_GetLayerAt").at(0))});
    EXPECT_EQ(standin::CallCount("VOKTopParasolidC_CreateLayerObject"), 0u) << "no constructor ran";
}

}  // namespace

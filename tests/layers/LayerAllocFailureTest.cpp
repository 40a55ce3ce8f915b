// When the library's own allocations fail: no C-layer object is left owned by
// nobody, nothing is reported as success that was not done, and nothing the
// caller holds is overwritten.
#include <algorithm>

#include "support/GlobalListKinds.h"
#include "support/JournalWords.h"
#include "VOKTParasolid.h"
#include "VOKTStandin.h"
#include "support/AllocFaults.h"
#include "support/HostTest.h"

namespace call = standin::call;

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
    EXPECT_EQ(Released(call::VOKTopParasolidC_ReleaseLayerDataObject),
              std::vector<std::uintptr_t>{HandedOut(standin::CallsOf(call::VOKTopParasolidC_GetLayerAt).at(0))});
    EXPECT_EQ(standin::CallCount(call::VOKTopParasolidC_CreateLayerObject), 0u) << "no constructor ran";
}

// The global lists, both kinds: a read of three entries allocates the
// pointer array first, then one wrapper per entry.
template <class Kind>
class GlobalListAllocFailure : public LayerAllocFailure {
protected:
    using Wrapper = typename Kind::Wrapper;

    void SetUp() override {
        LayerAllocFailure::SetUp();
        Wrapper* mine[3] = {Kind::New(7), Kind::New(8), Kind::New(9)};
        Wrapper** list = mine;
        EXPECT_TRUE(Kind::Write(3, list));
        for (Wrapper* w : mine) delete w;
        standin::ClearJournal();
        allocfaults::Reset();
    }

    // The handles that the C layer's read handed out.
    static std::vector<std::uintptr_t> HandedOutHandles() {
        std::vector<std::uintptr_t> words = standin::CallsOf(Kind::get).at(0).words;
        return std::vector<std::uintptr_t>(words.begin() + 3, words.end());
    }
};

using Kinds = ::testing::Types<LayerKind, LayerFilterKind>;
TYPED_TEST_SUITE(GlobalListAllocFailure, Kinds);

TYPED_TEST(GlobalListAllocFailure, NoPointerArrayReleasesEveryHandleAndAnswersFalse) {
    using Kind = TypeParam;
    using Wrapper = typename Kind::Wrapper;
    allocfaults::FailNth(1);
    int count = 0;
    Wrapper** list = reinterpret_cast<Wrapper**>(static_cast<std::uintptr_t>(0xA110));
    EXPECT_FALSE(Kind::Read(&count, &list));
    EXPECT_EQ(allocfaults::Count(), 1);
    EXPECT_EQ(list, reinterpret_cast<Wrapper**>(static_cast<std::uintptr_t>(0xA110)));
    EXPECT_EQ(count, 3) << "as the C layer wrote it";
    EXPECT_EQ(standin::CallCount(Kind::create), 0u);
    EXPECT_EQ(Released(Kind::release), TestFixture::HandedOutHandles());
}

// The entry without a wrapper stays null and its handle goes back; writing
// such a list back is refused rather than read through the null.
TYPED_TEST(GlobalListAllocFailure, NoWrapperLeavesANullEntryAndReleasesItsHandle) {
    using Kind = TypeParam;
    using Wrapper = typename Kind::Wrapper;
    allocfaults::FailNth(3);
    int count = 0;
    Wrapper** list = nullptr;
    EXPECT_TRUE(Kind::Read(&count, &list));
    allocfaults::Disarm();
    ASSERT_EQ(count, 3);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list[1], nullptr);
    std::vector<std::uintptr_t> handles = TestFixture::HandedOutHandles();
    EXPECT_EQ(W(list[0]->GetData()), handles[0]);
    EXPECT_EQ(W(list[2]->GetData()), handles[2]);
    EXPECT_EQ(standin::CallCount(Kind::create), 2u);
    std::vector<std::uintptr_t> released = Released(Kind::release);
    EXPECT_EQ(std::count(released.begin(), released.end(), handles[1]), 1);

    standin::ClearJournal();
    EXPECT_FALSE(Kind::Write(count, list));
    EXPECT_EQ(standin::JournalNames(), (std::vector<standin::CallName>{Kind::makeArray, Kind::releaseArray}));
    for (int i = 0; i < count; ++i) delete list[i];
    delete[] list;
}

// A null entry whose wrapper cannot be made: no object to take, and none to
// release; the library never hands a release a null handle.
TYPED_TEST(GlobalListAllocFailure, ANullEntryWithoutAWrapperReleasesNothing) {
    using Kind = TypeParam;
    using Wrapper = typename Kind::Wrapper;
    standin::ScriptFault(Kind::get, standin::Fault::NullEntry(1));
    allocfaults::FailNth(3);
    int count = 0;
    Wrapper** list = nullptr;
    EXPECT_TRUE(Kind::Read(&count, &list));
    allocfaults::Disarm();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list[1], nullptr);
    const std::vector<std::uintptr_t> released = Released(Kind::release);
    EXPECT_EQ(std::count(released.begin(), released.end(), 0u), 0) << "a null handle released";
    EXPECT_EQ(released.size(), 2u) << "the fresh objects of the two wrappers made";
    for (int i = 0; i < count; ++i) delete list[i];
    delete[] list;
}

}  // namespace

// A document whose own allocations fail, and the count of what it keeps
// alive: its record, its array and the arrays it dropped.
#include <cstdint>

#include "DocumentAccess.h"
#include "support/AllocFaults.h"

namespace {

const int kTags[] = {7, 8, 9};

class DocumentAllocFailure : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        allocfaults::Reset();
    }
    void TearDown() override {
        EXPECT_EQ(allocfaults::Live(), 0) << "library blocks left alive";
        allocfaults::Reset();
        HostTest::TearDown();
    }
};

TEST_F(DocumentAllocFailure, WithoutItsRecordADocumentAnswersInvalidObjectInsideOneBracket) {
    allocfaults::FailNth(1);
    VOKTParasolidDocument document;
    EXPECT_EQ(allocfaults::Count(), 1);
    EXPECT_EQ(ListOf(document), nullptr);
    standin::ClearJournal();

    int count = 11;
    const int* parts = kTags;
    EXPECT_EQ(document.GetParts(count, parts).GetCode(), ResultInvalidObject);
    EXPECT_EQ(count, 11);
    EXPECT_EQ(parts, kTags);
    EXPECT_EQ(CallNames(), (Names{kValid, kOpen, kClose}));
    ExpectOneBracket();

    EXPECT_EQ(document.DetachEntities().GetCode(), ResultSuccess);
    EXPECT_EQ(ListOf(document), nullptr) << "an absent list stays absent";
    VOKTParasolidDocument copy(document);
    EXPECT_EQ(ListOf(copy), nullptr);
}

TEST_F(DocumentAllocFailure, TheConstructorFromTagsBindsWhateverItCouldBuild) {
    struct Case {
        const char* name;
        int failing;  // which allocation fails: 1 the record, 2 the array
        bool record;
    };
    for (const Case& c : {Case{"no record", 1, false}, Case{"no array", 2, true}}) {
        SCOPED_TRACE(c.name);
        standin::Reset();
        allocfaults::FailNth(c.failing);
        VOKTParasolidDocument document(3, kTags);
        const PartTagList* list = ListOf(document);
        EXPECT_EQ(list != nullptr, c.record);
        if (list != nullptr) {
            EXPECT_EQ(list->count, 0);
            EXPECT_EQ(list->tags, nullptr);
        }
        EXPECT_EQ(CallNames(), (Names{kBase, kOpen, kBind, kClose}));
        EXPECT_EQ(standin::CallsOf(kBind).at(0).words.at(1), reinterpret_cast<std::uintptr_t>(list));
    }
}

TEST_F(DocumentAllocFailure, GetPartsWithoutAnArrayAnswersFailureAndAsksAgainNextTime) {
    VOKTParasolidDocument document;
    standin::BindNativeData(document.GetData(), 2, kTags, "ZEMBMILPart");

    allocfaults::FailNth(1);
    int count = 11;
    const int* parts = kTags;
    EXPECT_EQ(document.GetParts(count, parts).GetCode(), ResultFailure);
    EXPECT_EQ(allocfaults::Count(), 1);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(parts, nullptr);

    EXPECT_EQ(document.GetParts(count, parts).GetCode(), ResultSuccess);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(standin::CallCount(kAsk), 2u);
}

TEST_F(DocumentAllocFailure, ACopyTakesWhatItCouldAllocate) {
    VOKTParasolidDocument source(3, kTags);
    for (int failing : {1, 2}) {
        SCOPED_TRACE(failing);
        allocfaults::FailNth(failing);
        VOKTParasolidDocument copy(source);
        if (failing == 1) {
            EXPECT_EQ(ListOf(copy), nullptr);
        } else {
            ASSERT_NE(ListOf(copy), nullptr);
            EXPECT_EQ(ListOf(copy)->count, 0);
            EXPECT_EQ(ListOf(copy)->tags, nullptr);
        }

        VOKTParasolidDocument target(2, kTags);
        allocfaults::FailNth(failing);
        target = source;
        EXPECT_EQ(ListOf(target) == nullptr, failing == 1);
        EXPECT_EQ(TagsOf(ListOf(target)), std::vector<int>{});
    }
    EXPECT_EQ(allocfaults::Live(), 2) << "the source's record and array";
}

// A target without a record has nothing to give up: it takes a copy of the
// source's list, and one assigned to itself stays absent.
TEST_F(DocumentAllocFailure, ATargetWithoutItsRecordTakesTheSourcesList) {
    allocfaults::FailNth(1);
    VOKTParasolidDocument target;
    allocfaults::FailNth(1);
    VOKTParasolidDocument absent;
    allocfaults::Disarm();
    ASSERT_EQ(ListOf(target), nullptr);
    ASSERT_EQ(ListOf(absent), nullptr);

    VOKTParasolidDocument source(3, kTags);
    target = source;
    ASSERT_NE(ListOf(target), nullptr);
    EXPECT_NE(ListOf(target), ListOf(source));
    EXPECT_EQ(TagsOf(ListOf(target)), (std::vector<int>{7, 8, 9}));
    VOKTParasolidDocument& self = absent;
    absent = self;
    EXPECT_EQ(ListOf(absent), nullptr);
}

// Each GetParts after a DetachEntities hands out a new array; the ones handed
// out before stay readable, and the document frees them all when it goes or
// is assigned to.
TEST_F(DocumentAllocFailure, DroppedArraysLiveUntilTheDocumentIsDestroyedOrAssigned) {
    for (bool assign : {false, true}) {
        SCOPED_TRACE(assign ? "assigned" : "destroyed");
        standin::Reset();
        allocfaults::Reset();
        VOKTParasolidDocument empty;
        {
            VOKTParasolidDocument document;
            const int* handed[3] = {};
            for (int round = 0; round < 3; ++round) {
                standin::BindNativeData(document.GetData(), round + 1, kTags, "ZEMBMILPart");
                int count = 0;
                ASSERT_EQ(document.GetParts(count, handed[round]).GetCode(), ResultSuccess);
                EXPECT_EQ(document.DetachEntities().GetCode(), ResultSuccess);
            }
            for (int round = 0; round < 3; ++round)
                EXPECT_EQ(std::vector<int>(handed[round], handed[round] + round + 1),
                          std::vector<int>(kTags, kTags + round + 1));
            EXPECT_EQ(allocfaults::Live(), 1 + 1 + 3) << "two records and three arrays";
            if (assign) {
                document = empty;
                EXPECT_EQ(allocfaults::Live(), 2) << "two empty records";
            }
        }
        EXPECT_EQ(allocfaults::Live(), 1);
    }
}

}  // namespace

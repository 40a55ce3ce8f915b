// Accounting of host objects: the errors a fixture fails on, and Reset.
#include <gtest/gtest.h>

#include "VOKTMerix.h"
#include "VOKTMerixC.h"
#include "VOKTop.h"
#include "World.h"
#include "support/HostTest.h"

namespace call = standin::call;

namespace {

using standin::world::Kind;

struct Doc : VOKTDocument {
    Doc() : VOKTDocument("Parasolid", nullptr, "ZEMBMILPart") {}
};

bool HasError(const std::string& part) {
    for (const std::string& e : standin::Errors())
        if (e.find(part) != std::string::npos) return true;
    return false;
}

// These tests provoke errors on purpose, so they clean up themselves.
class AccountingErrors : public ::testing::Test {
protected:
    void SetUp() override { standin::Reset(); }
    void TearDown() override { standin::Reset(); }
};

TEST_F(AccountingErrors, ATokenReactivatedTwiceIsAnError) {
    void* token = nullptr;
    VOKTZarnSystem_Deactivate(&token);
    ASSERT_NE(token, nullptr);
    EXPECT_EQ(standin::LiveObjects().tokens, 1);
    ASSERT_EQ(standin::CallsOf(call::VOKTZarnSystem_Deactivate).size(), 1u);
    EXPECT_EQ(standin::CallsOf(call::VOKTZarnSystem_Deactivate)[0].words.back(),
              reinterpret_cast<std::uintptr_t>(token));
    VOKTZarnSystem_Reactivate(token);
    EXPECT_TRUE(standin::Errors().empty());
    EXPECT_EQ(standin::LiveObjects().tokens, 0);
    VOKTZarnSystem_Reactivate(token);
    ASSERT_EQ(standin::Errors().size(), 1u);
    EXPECT_TRUE(HasError(std::string(call::VOKTZarnSystem_Reactivate.text()) + ": token")) << standin::Errors()[0];
    EXPECT_TRUE(HasError("released already")) << standin::Errors()[0];
}

// The host's own objects, too, keep their addresses out of use until the
// reset: a token or a visualization handle made after one that is gone is
// another, and the stale one's second release is an error.
TEST_F(AccountingErrors, ATokenOrHandleMadeAfterOneGoneIsAnother) {
    void* first = nullptr;
    VOKTZarnSystem_Deactivate(&first);
    VOKTZarnSystem_Reactivate(first);
    void* second = nullptr;
    VOKTZarnSystem_Deactivate(&second);
    EXPECT_NE(second, first);
    VOKTZarnSystem_Reactivate(first);
    EXPECT_EQ(standin::LiveObjects().tokens, 1);
    VOKTZarnSystem_Reactivate(second);

    void* handle = standin::world::NewVisuPayload("one", Kind::VisuHandle);
    standin::world::FreeVisuPayload(handle, Kind::VisuHandle, call::VOKTopVisuImportResult_Destructor);
    void* next = standin::world::NewVisuPayload("two", Kind::VisuHandle);
    EXPECT_NE(next, handle);
    standin::world::FreeVisuPayload(handle, Kind::VisuHandle, call::VOKTopVisuImportResult_Destructor);
    EXPECT_EQ(standin::world::VisuPayloadText(next), "two");
    EXPECT_EQ(standin::LiveObjects().visuHandles, 1);
    standin::world::FreeVisuPayload(next, Kind::VisuHandle, call::VOKTopVisuImportResult_Destructor);

    EXPECT_EQ(standin::LiveObjects().total(), 0);
    ASSERT_EQ(standin::Errors().size(), 2u);
    for (const std::string& e : standin::Errors()) EXPECT_NE(e.find("released already"), std::string::npos) << e;
}

TEST_F(AccountingErrors, AStringReleasedWithTheOtherWidthIsAnErrorAndStaysLive) {
    int wide = 0;
    standin::world::Track(Kind::String16, &wide);
    EXPECT_EQ(standin::LiveObjects().strings, 1);
    EXPECT_FALSE(standin::world::Untrack(Kind::String8, &wide, call::VOKTopParasolidC_ReleaseCharData));
    EXPECT_TRUE(HasError(std::string(call::VOKTopParasolidC_ReleaseCharData.text()) + ": narrow string"));
    EXPECT_TRUE(HasError("live as a 16-bit string"));
    EXPECT_EQ(standin::LiveObjects().strings, 1);
    EXPECT_NE(standin::DescribeLive().find("16-bit string"), std::string::npos) << standin::DescribeLive();
}

TEST_F(AccountingErrors, AnUnknownVisualizationHandleIsReportedNotFreed) {
    int notOurs = 0;
    {
        VOKTopVisuImportResult result;
        result.SetImpl(&notOurs);
    }
    EXPECT_TRUE(HasError(std::string(call::VOKTopVisuImportResult_Destructor.text()) + ": visualization handle"));
    EXPECT_TRUE(HasError("unknown"));
}

TEST_F(AccountingErrors, ResetFreesWhatTheHostHoldsAndForgetsTheRest) {
    void* token = nullptr;
    VOKTZarnSystem_Deactivate(&token);
    standin::world::NewVisuPayload("left", Kind::VisuHandle);
    {
        Doc doc;
        int tags[] = {1, 2};
        standin::BindNativeData(doc.GetData(), 2, tags, "ZEMBMILPart");
    }
    standin::ScriptAlways(call::VOKTZarnSystem_Deactivate, standin::Fault::Throw());
    standin::world::RecordError("something");
    EXPECT_EQ(standin::LiveObjects().total(), 2);

    standin::Reset();

    EXPECT_EQ(standin::LiveObjects().total(), 0);
    EXPECT_TRUE(standin::Errors().empty());
    EXPECT_TRUE(standin::Journal().empty());
    EXPECT_EQ(standin::DocumentCount(), 0);
    VOKTZarnSystem_Reactivate(token);  // freed by Reset: unknown now
    EXPECT_TRUE(HasError("unknown"));
    // After the stale token, so that a new token at a reused address cannot
    // make it look live.
    void* again = nullptr;
    EXPECT_NO_THROW(VOKTZarnSystem_Deactivate(&again)) << "scripts are forgotten";
    VOKTZarnSystem_Reactivate(again);
    EXPECT_EQ(standin::Errors().size(), 1u);
    standin::Reset();
}

class Accounting : public HostTest {};

TEST_F(Accounting, ValuesAndImportResultsAreCountedWhileAlive) {
    {
        VOKTValue value;
        VOKTopVisuImportResult result;
        standin::Live live = standin::LiveObjects();
        EXPECT_EQ(live.values, 1);
        EXPECT_EQ(live.importResults, 1);
    }
    EXPECT_EQ(standin::LiveObjects().total(), 0);
}

}  // namespace

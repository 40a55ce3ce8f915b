// GetParts, DetachEntities and GetVisualizationData as the caller receives
// them and as the host sees them.
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>

#include "DocumentAccess.h"
#include "VOKTMerixC.h"

namespace {

// Bind passes this array whatever count it is given, so a positive count above 3 would describe
// more tags than there are.
const int kTags[] = {7, 8, 9};
// Its address is what matters: the tests compare the pointer, not the -1, to see whether an
// out-parameter was written.
const int kSentinel[] = {-1};
const long kHostWarning = 5;  // a success code of the host's that is not 0

// ---- GetParts --------------------------------------------------------------

enum class Handed { Untouched, Null, Own };

// One row of the GetParts table: how to build the document, what to do to it before the call, and
// the code, out-parameters and host calls expected afterwards.
struct PartsCase {
    // Becomes the suffix of the generated test name, so it must be unique within the table and
    // hold letters, digits or underscores, with no spaces.
    const char* name;
    bool fromTags;  // built from 7, 8, 9; otherwise default-constructed
    // Runs after construction and before the journal is cleared. Its own host calls therefore stay
    // out of the expected journal, while a fault it scripts is still pending when GetParts runs.
    std::function<void(VOKTParasolidDocument&)> arrange;
    long code;
    // Read for Handed::Own alone, where the expected tags are the first count entries of kTags: 2
    // means 7, 8.
    int count;
    Handed tags;
    Names journal;
};
// GoogleTest finds this overload by argument type and prints the row's name in failures instead of
// the raw bytes of the struct.
void PrintTo(const PartsCase& c, std::ostream* os) { *os << c.name; }

// These four journals are the paths through GetParts. An invalid document stops after the validity
// check, before the bracket is opened.
const Names kInvalid{kValid};
// A list that already holds tags is answered inside the bracket, without a question to the host.
const Names kFromList{kValid, kOpen, kClose};
// After a failed ask the value is still built, given the handle and destroyed, but its text is not
// read.
const Names kAskedFailed{kValid, kOpen, kAsk, kValue, kValueData, kValueGone, kClose};
// The type text is read while the value is alive; the value goes before the bracket closes.
const Names kAskedRead{kValid, kOpen, kAsk, kValue, kValueData, kValueText, kValueGone, kClose};

void Bind(VOKTParasolidDocument& d, int count, const char* type) {
    standin::BindNativeData(d.GetData(), count, kTags, type);
}

// HostTest already brings in the GoogleTest base class, so only the parameter interface is added;
// TestWithParam would bring in a second testing::Test.
class GetParts : public HostTest, public ::testing::WithParamInterface<PartsCase> {};

TEST_P(GetParts, AnswersAsTheHostAndTheListSay) {
    const PartsCase& c = GetParam();
    // From tags, the list is filled before the first call; default-constructed, it starts empty
    // and GetParts has to turn to the host.
    std::unique_ptr<VOKTParasolidDocument> document(c.fromTags ? new VOKTParasolidDocument(3, kTags)
                                                               : new VOKTParasolidDocument());
    c.arrange(*document);
    // Drops the calls made by the constructor and by arrange, so that the journal compared below
    // is that of GetParts alone.
    standin::ClearJournal();

    // No row expects a count of 11, so finding it afterwards shows that the out-parameter was not
    // written.
    int count = 11;
    const int* tags = kSentinel;
    EXPECT_EQ(document->GetParts(count, tags).GetCode(), c.code);
    EXPECT_EQ(CallNames(), c.journal);
    const PartTagList* list = ListOf(*document);
    switch (c.tags) {
        case Handed::Untouched:
            EXPECT_EQ(count, 11);
            EXPECT_EQ(tags, kSentinel);
            break;
        case Handed::Null:
            EXPECT_EQ(count, 0);
            EXPECT_EQ(tags, nullptr);
            EXPECT_EQ(list->tags, nullptr);
            break;
        case Handed::Own:
            EXPECT_EQ(count, c.count);
            // The caller gets the list's own array, not a further copy, so the pointer stays tied
            // to the document.
            EXPECT_EQ(tags, list->tags);
            EXPECT_EQ(std::vector<int>(tags, tags + count), std::vector<int>(kTags, kTags + c.count));
            // The tags must have been copied out of the host's record; handing out the host's
            // array would tie the caller to memory the document does not own.
            EXPECT_NE(tags, standin::BoundHostTags(document->GetData()));
            break;
    }
    // A journal of one entry is the validity check alone, with no bracket to check.
    if (c.journal.size() > 1) ExpectOneBracket();
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GetParts,
    ::testing::Values(
        PartsCase{"NotValid", false,
                  [](VOKTParasolidDocument& d) {
                      // Data that would match is bound on purpose: the failing validity check has
                      // to win over it and leave both out-parameters alone.
                      Bind(d, 2, "ZEMBMILPart");
                      standin::ScriptFault(kValid, standin::Fault::Fail());
                  },
                  ResultInvalidObject, 0, Handed::Untouched, kInvalid},
        PartsCase{"ListHoldsTags", true, [](VOKTParasolidDocument&) {}, ResultSuccess, 3, Handed::Own, kFromList},
        PartsCase{"NothingBound", false, [](VOKTParasolidDocument&) {}, standin::code::NoNativeData, 0, Handed::Null,
                  kAskedFailed},
        PartsCase{"HostFails", false,
                  [](VOKTParasolidDocument& d) {
                      Bind(d, 2, "ZEMBMILPart");
                      // The host's failure code must come back as it is, not turned into
                      // ResultFailure, although the out-parameters are still set to an empty list.
                      standin::ScriptFault(kAsk, standin::Fault::Fail(0x01000007));
                  },
                  0x01000007, 0, Handed::Null, kAskedFailed},
        PartsCase{"OtherCase", false, [](VOKTParasolidDocument& d) { Bind(d, 2, "zembmilpart"); }, ResultFailure, 0,
                  Handed::Null, kAskedRead},
        PartsCase{"Longer", false, [](VOKTParasolidDocument& d) { Bind(d, 2, "ZEMBMILPartX"); }, ResultFailure, 0,
                  Handed::Null, kAskedRead},
        PartsCase{"Shorter", false, [](VOKTParasolidDocument& d) { Bind(d, 2, "ZEMBMILPar"); }, ResultFailure, 0,
                  Handed::Null, kAskedRead},
        PartsCase{"EmptyType", false, [](VOKTParasolidDocument& d) { Bind(d, 2, ""); }, ResultFailure, 0, Handed::Null,
                  kAskedRead},
        PartsCase{"ValueWithoutText", false,
                  [](VOKTParasolidDocument& d) {
                      Bind(d, 2, "ZEMBMILPart");
                      // The type matches here, but its text comes back null; that has to count as
                      // a mismatch and not be compared as a string.
                      standin::ScriptFault(kValueText, standin::Fault::Null());
                  },
                  ResultFailure, 0, Handed::Null, kAskedRead},
        PartsCase{"NullRecord", false,
                  [](VOKTParasolidDocument&) { standin::ScriptFault(kAsk, standin::Fault::Null()); }, ResultFailure, 0,
                  Handed::Null, kAskedRead},
        // Native data of the right type whose record is missing.
        PartsCase{"NullRecordOfTheRightType", false,
                  [](VOKTParasolidDocument&) { standin::ScriptFault(kAsk, standin::Fault::NullRecord()); },
                  ResultFailure, 0, Handed::Null, kAskedRead},
        // A count of 0 with a tag pointer all the same: nothing is copied.
        PartsCase{"ZeroCount", false,
                  [](VOKTParasolidDocument& d) {
                      Bind(d, 0, "ZEMBMILPart");
                      EXPECT_NE(standin::BoundHostTags(d.GetData()), nullptr);
                  },
                  ResultFailure, 0, Handed::Null, kAskedRead},
        PartsCase{"NegativeCount", false, [](VOKTParasolidDocument& d) { Bind(d, -3, "ZEMBMILPart"); }, ResultFailure,
                  0, Handed::Null, kAskedRead},
        PartsCase{"CountWithoutTags", false,
                  [](VOKTParasolidDocument& d) {
                      // Static because GetParts reads the record through the bound pointer after
                      // this lambda has returned. The members stand in the order count, then tags,
                      // and Bind cannot be used since it supplies kTags.
                      static const struct {
                          int count;
                          const int* tags;
                      } broken = {2, nullptr};
                      VOKTCDocument_SetNativeData(d.GetData(), const_cast<void*>(static_cast<const void*>(&broken)),
                                                  "ZEMBMILPart");
                  },
                  ResultFailure, 0, Handed::Null, kAskedRead},
        PartsCase{"Copied", false, [](VOKTParasolidDocument& d) { Bind(d, 2, "ZEMBMILPart"); }, ResultSuccess, 2,
                  Handed::Own, kAskedRead},
        PartsCase{"CopiedAfterAWarning", false,
                  [](VOKTParasolidDocument& d) {
                      Bind(d, 3, "ZEMBMILPart");
                      // The host answers 5 and still delivers its record. As 5 is a success code
                      // the three tags are copied, and the result stays 5 rather than becoming the
                      // copy's own success code.
                      standin::ScriptFault(kAsk, standin::Fault::Code(kHostWarning));
                  },
                  kHostWarning, 3, Handed::Own, kAskedRead}),
    [](const ::testing::TestParamInfo<PartsCase>& info) { return std::string(info.param.name); });

using DocumentQueries = HostTest;

// The first call fills the list from the host and the second finds it filled. One ask for two
// calls, with equal pointers, shows that the array was neither fetched nor built again.
TEST_F(DocumentQueries, AFilledListAnswersWithTheSamePointerWithoutAskingAgain) {
    VOKTParasolidDocument document;
    Bind(document, 2, "ZEMBMILPart");

    int first = 0, second = 0;
    const int* firstTags = nullptr;
    const int* secondTags = nullptr;
    EXPECT_EQ(document.GetParts(first, firstTags).GetCode(), ResultSuccess);
    EXPECT_EQ(document.GetParts(second, secondTags).GetCode(), ResultSuccess);
    EXPECT_EQ(standin::CallCount(kAsk), 1u);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(secondTags, firstTags);
    EXPECT_NE(firstTags, standin::BoundHostTags(document.GetData()));
}

// Covers a host that fails yet writes its outputs. The code decides whether the record may be
// read, but the type handle goes to the value in either case.
TEST_F(DocumentQueries, AFailedAskStillHandsTheTypeHandleToAValueAndReadsNoRecord) {
    VOKTParasolidDocument document;
    const std::uintptr_t garbage = 0x10;  // a read through it would fault
    standin::ScriptFault(kAsk, standin::Fault::FailWriting(garbage, 0x01000007));
    standin::ClearJournal();

    int count = 11;
    const int* tags = kSentinel;
    EXPECT_EQ(document.GetParts(count, tags).GetCode(), 0x01000007);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(tags, nullptr);
    // at(0) throws if the call was not made, so a missing call fails the test instead of reading
    // past the end of the vector.
    standin::Call ask = standin::CallsOf(kAsk).at(0);
    EXPECT_EQ(ask.words.at(0), reinterpret_cast<std::uintptr_t>(document.GetData()));
    standin::Call value = standin::CallsOf(kValue).at(0);
    standin::Call data = standin::CallsOf(kValueData).at(0);
    // The first word of these calls is the object they act on. Equal words show that one value is
    // built, given the handle and, below, destroyed.
    EXPECT_EQ(data.words.at(0), value.words.at(0)) << "SetData on the value";
    EXPECT_EQ(data.words.at(1), garbage);
    EXPECT_EQ(standin::CallsOf(kValueGone).at(0).words.at(0), value.words.at(0));
}

// Names the host call that throws and the journal expected after unwinding. Both the GetParts and
// the GetVisualizationData tables use it.
struct Thrower {
    const char* name;
    standin::CallName call;
    Names journal;
};
void PrintTo(const Thrower& c, std::ostream* os) { *os << c.name; }

class GetPartsThrow : public HostTest, public ::testing::WithParamInterface<Thrower> {};

// The out-parameters are written last, after the host work, so a throw from any call in the table
// leaves the caller's 11 and kSentinel in place.
TEST_P(GetPartsThrow, ClosesTheBracketAndLeavesTheOutParametersAlone) {
    VOKTParasolidDocument document;
    Bind(document, 2, "ZEMBMILPart");
    standin::ClearJournal();
    standin::ScriptFault(GetParam().call, standin::Fault::Throw(42));

    int count = 11;
    const int* tags = kSentinel;
    ExpectHostThrow([&] { document.GetParts(count, tags); }, 42);
    EXPECT_EQ(CallNames(), GetParam().journal);
    EXPECT_EQ(count, 11);
    EXPECT_EQ(tags, kSentinel);
}

// A step whose own call throws is not undone: a failed Deactivate gets no kClose, and a value
// whose constructor throws gets no kValueGone. Once SetData throws the value exists, so it is
// destroyed before the bracket closes.
INSTANTIATE_TEST_SUITE_P(
    Calls, GetPartsThrow,
    ::testing::Values(Thrower{"IsValid", kValid, {kValid}}, Thrower{"Deactivate", kOpen, {kValid, kOpen}},
                      Thrower{"Ask", kAsk, {kValid, kOpen, kAsk, kClose}},
                      Thrower{"Value", kValue, {kValid, kOpen, kAsk, kValue, kClose}},
                      Thrower{"SetData", kValueData, {kValid, kOpen, kAsk, kValue, kValueData, kValueGone, kClose}},
                      Thrower{"Text", kValueText,
                              {kValid, kOpen, kAsk, kValue, kValueData, kValueText, kValueGone, kClose}}),
    [](const ::testing::TestParamInfo<Thrower>& info) { return std::string(info.param.name); });

// ---- DetachEntities --------------------------------------------------------

TEST_F(DocumentQueries, DetachEntitiesPassesTheHostsCodeAndEmptiesTheListEitherWay) {
    // Code 0 is the plain run without a fault; 0x01000007 makes the detaching fail. The list must
    // be emptied in both, and the difference shows in the GetParts that follows.
    for (long code : {0L, 0x01000007L}) {
        SCOPED_TRACE(code);
        // Clears what the previous pass left with the host; the document of that pass has already
        // been destroyed at the end of the loop body.
        standin::Reset();
        VOKTParasolidDocument document;
        Bind(document, 3, "ZEMBMILPart");
        int count = 0;
        const int* tags = nullptr;
        ASSERT_EQ(document.GetParts(count, tags).GetCode(), ResultSuccess);
        if (code != 0) standin::ScriptFault(kDetach, standin::Fault::Fail(code));
        // Also removes the ask that filled the list, so the count of 1 further down belongs to the
        // second GetParts alone.
        standin::ClearJournal();

        EXPECT_EQ(document.DetachEntities().GetCode(), code);
        EXPECT_EQ(CallNames(), (Names{kValid, kOpen, kDetach, kClose}));
        ExpectOneBracket();
        EXPECT_EQ(standin::CallsOf(kDetach).at(0).words.at(0), reinterpret_cast<std::uintptr_t>(document.GetData()));
        // The record itself remains and is emptied, so later calls still find a list.
        ASSERT_NE(ListOf(document), nullptr);
        EXPECT_EQ(ListOf(document)->count, 0);
        EXPECT_EQ(ListOf(document)->tags, nullptr);
        // The caller's pointer from before the detaching must outlive the list's reference to the
        // array: the list now holds null, yet 7, 8, 9 can still be read.
        EXPECT_EQ(std::vector<int>(tags, tags + count), (std::vector<int>{7, 8, 9})) << "still readable";

        // The host kept its data when it failed to detach: it is copied anew.
        int again = 0;
        const int* againTags = nullptr;
        EXPECT_EQ(document.GetParts(again, againTags).GetCode(),
                  code == 0 ? standin::code::NoNativeData : ResultSuccess);
        // One ask shows that the list really was empty; a filled one would have answered by
        // itself.
        EXPECT_EQ(standin::CallCount(kAsk), 1u);
        EXPECT_EQ(again, code == 0 ? 0 : 3);
    }
}

// The same promise for an array that came from the constructor rather than from a copy of the
// host's record.
TEST_F(DocumentQueries, DetachEntitiesKeepsTheConstructorsTagsReadable) {
    VOKTParasolidDocument document(3, kTags);
    int count = 0;
    const int* tags = nullptr;
    ASSERT_EQ(document.GetParts(count, tags).GetCode(), ResultSuccess);
    EXPECT_EQ(document.DetachEntities().GetCode(), ResultSuccess);
    EXPECT_TRUE(standin::IsDetached(document.GetData()));
    EXPECT_EQ(std::vector<int>(tags, tags + count), (std::vector<int>{7, 8, 9}));
}

TEST_F(DocumentQueries, DetachEntitiesOnAnInvalidDocumentOpensNothing) {
    VOKTParasolidDocument document(3, kTags);
    standin::ClearJournal();
    standin::ScriptFault(kValid, standin::Fault::Fail());
    EXPECT_EQ(document.DetachEntities().GetCode(), ResultInvalidObject);
    EXPECT_EQ(CallNames(), Names{kValid});
    // The list is emptied only once the document has passed the validity check, so all three tags
    // remain.
    EXPECT_EQ(ListOf(document)->count, 3);
}

// The throw comes from inside the bracket, so the bracket has to be closed during unwinding.
TEST_F(DocumentQueries, DetachEntitiesThatThrowsClosesTheBracket) {
    VOKTParasolidDocument document(3, kTags);
    standin::ClearJournal();
    standin::ScriptFault(kDetach, standin::Fault::Throw(43));
    ExpectHostThrow([&] { document.DetachEntities(); }, 43);
    EXPECT_EQ(CallNames(), (Names{kValid, kOpen, kDetach, kClose}));
    ExpectOneBracket();
}

// ---- GetVisualizationData --------------------------------------------------

class Visualization : public HostTest {
protected:
    // visuData starts out holding another document's data, so that a test
    // sees whether it was assigned.
    void SetUp() override {
        HostTest::SetUp();
        other.reset(new VOKTParasolidDocument());
        standin::SetVisualizationText(other->GetData(), "before");
        // Uses the operation under test to give visuData its first content. A fatal failure here
        // keeps the test body from running on a wrong starting state.
        ASSERT_EQ(other->GetVisualizationData(visuData).GetCode(), ResultSuccess);
        ASSERT_EQ(standin::VisuText(visuData), "before");
        document.reset(new VOKTParasolidDocument());
        standin::SetVisualizationText(document->GetData(), "the document's");
        standin::ClearJournal();
    }
    void TearDown() override {
        // Members would otherwise live until the fixture is destroyed, after TearDown. Releasing
        // the documents and overwriting visuData first means that HostTest::TearDown runs without
        // them.
        document.reset();
        other.reset();
        visuData = VOKTopVisuData();
        HostTest::TearDown();
    }

    std::unique_ptr<VOKTParasolidDocument> other;
    std::unique_ptr<VOKTParasolidDocument> document;
    VOKTopVisuData visuData;
};

// The handle goes from the C layer into an import result, which yields a temporary that is
// assigned to the caller's data. Temporary and import result are then destroyed in reverse order
// of construction, inside the bracket. Unlike GetParts, there is no validity check.
const Names kVisuJournal{kOpen,    kVisu,       kImport,   kSetImpl, kGetVisu,
                         kAssignVisu, kVisuGone, kImportGone, kClose};

TEST_F(Visualization, WithoutANativeDataHandleNothingIsAsked) {
    document->SetData(nullptr);
    // Removes the calls of SetUp and SetData, leaving the bare bracket to compare.
    standin::ClearJournal();
    EXPECT_EQ(document->GetVisualizationData(visuData).GetCode(), ResultFailure);
    EXPECT_EQ(CallNames(), (Names{kOpen, kClose})) << "no validity check, no C layer, no assignment";
    ExpectOneBracket();
    EXPECT_EQ(standin::VisuText(visuData), "before");
}

TEST_F(Visualization, TheCLayersCodeIsTheResultAndVisuDataIsAssignedWhateverIt) {
    struct Case {
        const char* name;
        // When false, the fault in the row is a mere filler and is not scripted.
        bool scripted;
        standin::Fault fault;
        long code;
        const char* text;
    };
    // The order of the rows matters, as visuData carries over between them: "before", then the
    // document's text, empty, the text, empty. Each row expects something other than what the last
    // one left, so a skipped assignment would show.
    for (const Case& c : {Case{"success", false, standin::Fault::Fail(), 0, "the document's"},
                          Case{"failure, no handle", true, standin::Fault::Fail(0x01000007), 0x01000007, ""},
                          Case{"failure with a handle", true, standin::Fault::Code(0x01000007), 0x01000007,
                               "the document's"},
                          Case{"success, no handle", true, standin::Fault::Null(), 0, ""}}) {
        SCOPED_TRACE(c.name);
        standin::ClearJournal();
        if (c.scripted) standin::ScriptFault(kVisu, c.fault);

        EXPECT_EQ(document->GetVisualizationData(visuData).GetCode(), c.code);
        EXPECT_EQ(standin::VisuText(visuData), c.text);
        EXPECT_EQ(CallNames(), kVisuJournal);
        ExpectOneBracket();
        standin::Call asked = standin::CallsOf(kVisu).at(0);
        EXPECT_EQ(asked.words.at(0), reinterpret_cast<std::uintptr_t>(document->GetData()));
        // The journal has a third word for this call when a handle was written. Without one, 0 is
        // expected, and SetImpl must still be called with it.
        std::uintptr_t handle = asked.words.size() > 2 ? asked.words[2] : 0;
        EXPECT_EQ(standin::CallsOf(kSetImpl).at(0).words.at(1), handle);
    }
}

class VisualizationThrow : public Visualization, public ::testing::WithParamInterface<Thrower> {};

TEST_P(VisualizationThrow, DestroysWhatWasBuiltAndClosesTheBracket) {
    standin::ScriptFault(GetParam().call, standin::Fault::Throw(44));
    ExpectHostThrow([&] { document->GetVisualizationData(visuData); }, 44);
    EXPECT_EQ(CallNames(), GetParam().journal);
    // Holds even when the assignment itself throws: the caller's data keeps its old content.
    EXPECT_EQ(standin::VisuText(visuData), "before");

    // A handle that no import result took stays with the host: the document
    // hands it only to an import result and has no way to release it.
    std::vector<standin::Call> asked = standin::CallsOf(kVisu);
    std::vector<standin::Call> set = standin::CallsOf(kSetImpl);
    bool made = !asked.empty() && asked[0].words.size() > 2;
    // Taken means that the import result still held a handle when it was destroyed. If SetImpl
    // throws, the import result is destroyed with 0 and one handle stays live; if a later call
    // throws, none does. The earlier conditions guard the [0].
    bool taken = !set.empty() && standin::CallCount(kImportGone) == 1 &&
                 standin::CallsOf(kImportGone)[0].words.at(1) != 0;
    EXPECT_EQ(standin::LiveObjects().visuHandles, made && !taken ? 1 : 0);
    if (made && !taken) {
        // Adopts the leftover handle so that the destructor releases it at the end of the block.
        // In the ImportResult and SetImpl rows this repeats the call that threw, so the scripted
        // throw must be used up by then.
        VOKTopVisuImportResult host;
        host.SetImpl(reinterpret_cast<void*>(asked[0].words[2]));
    }
}

// Cleanup grows with progress: nothing after a failed Deactivate, the bracket alone until the
// import result exists, then the import result too, and finally the temporary when the assignment
// throws.
INSTANTIATE_TEST_SUITE_P(
    Calls, VisualizationThrow,
    ::testing::Values(Thrower{"Deactivate", kOpen, {kOpen}}, Thrower{"CLayer", kVisu, {kOpen, kVisu, kClose}},
                      Thrower{"ImportResult", kImport, {kOpen, kVisu, kImport, kClose}},
                      Thrower{"SetImpl", kSetImpl, {kOpen, kVisu, kImport, kSetImpl, kImportGone, kClose}},
                      Thrower{"GetVisualizationData", kGetVisu,
                              {kOpen, kVisu, kImport, kSetImpl, kGetVisu, kImportGone, kClose}},
                      Thrower{"Assignment", kAssignVisu,
                              {kOpen, kVisu, kImport, kSetImpl, kGetVisu, kAssignVisu, kVisuGone, kImportGone,
                               kClose}}),
    [](const ::testing::TestParamInfo<Thrower>& info) { return std::string(info.param.name); });

}  // namespace

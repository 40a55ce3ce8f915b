// Construction, copy, assignment and destruction of a document, as the host
// sees them and as the document's own list shows them.
#include <climits>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>

#include "DocumentAccess.h"
#include "VOKTMerixC.h"

namespace {

using DocumentLifecycle = HostTest;

constexpr standin::CallName kTypeGiven = standin::call::VOKTObject_SetData;

// The lists one after the other.
Names Then(std::initializer_list<Names> parts) {
    Names all;
    for (const Names& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}
// The question whether the document's record is still bound: the host's
// answer, its type handle handed to a value as GetParts hands it.
const Names kAsking = {kAsk, kValue, kTypeGiven, kValueGone};

TEST_F(DocumentLifecycle, DefaultConstructorBuildsTheBaseAndAnEmptyListInOneBracket) {
    VOKTParasolidDocument document;

    EXPECT_EQ(CallNames(), (Names{kBase, kOpen, kClose}));
    standin::Call base = standin::CallsOf(kBase).at(0);
    EXPECT_EQ(base.texts, (std::vector<std::string>{"Parasolid", "ZEMBMILPart"}));
    EXPECT_EQ(base.words.at(0), 0u) << "the reserved pointer is null";
    ExpectOneBracket();

    const PartTagList* list = ListOf(document);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count, 0);
    EXPECT_EQ(list->tags, nullptr);
}

struct FromTags {
    const char* name;
    int count;
    std::vector<int> given;  // empty: partTags is null
    std::vector<int> held;
};
void PrintTo(const FromTags& c, std::ostream* os) { *os << c.name; }


class ConstructorFromTags : public HostTest, public ::testing::WithParamInterface<FromTags> {};

const int kSentinelTag[] = {-1};

TEST_P(ConstructorFromTags, CopiesTheTagsAndBindsTheDocumentsOwnRecord) {
    const FromTags& c = GetParam();
    std::vector<int> caller = c.given;
    VOKTParasolidDocument document(c.count, caller.empty() ? nullptr : caller.data());
    for (int& tag : caller) tag = -1;  // the caller's array is the caller's

    EXPECT_EQ(CallNames(), (Names{kBase, kOpen, kBind, kClose}));
    ExpectOneBracket();
    const PartTagList* list = ListOf(document);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count, static_cast<int>(c.held.size()));
    EXPECT_EQ(TagsOf(list), c.held);
    if (!c.held.empty()) {
        EXPECT_NE(list->tags, caller.data());
    }

    standin::Call bind = standin::CallsOf(kBind).at(0);
    EXPECT_EQ(bind.words.at(0), reinterpret_cast<std::uintptr_t>(document.GetData()));
    EXPECT_EQ(bind.words.at(1), reinterpret_cast<std::uintptr_t>(list));
    EXPECT_EQ(bind.texts, std::vector<std::string>{"ZEMBMILPart"});
    EXPECT_EQ(standin::BoundRecord(document.GetData()), list);

    int count = -1;
    const int* tags = kSentinelTag;
    (void)document.GetParts(count, tags);
    EXPECT_EQ(count, static_cast<int>(c.held.size()));
    EXPECT_EQ(tags == nullptr, c.held.empty()) << "an empty list hands out no array";
}

// A count too large for 32-bit byte counts fails as an allocation does;
// partTags points at one tag and is not read.
const int kOneTag[] = {5};

INSTANTIATE_TEST_SUITE_P(
    Counts, ConstructorFromTags,
    ::testing::Values(FromTags{"ThreeTags", 3, {7, 8, 9}, {7, 8, 9}}, FromTags{"OneTag", 1, {-4}, {-4}},
                      FromTags{"Zero", 0, {}, {}}, FromTags{"ZeroWithTags", 0, {7, 8, 9}, {}},
                      FromTags{"Negative", -5, {}, {}},
                      FromTags{"Smallest", INT_MIN, {}, {}},
                      // A positive count with no tags reads nothing.
                      FromTags{"PositiveCountWithoutTags", 3, {}, {}}),
    [](const ::testing::TestParamInfo<FromTags>& info) { return std::string(info.param.name); });

TEST_F(DocumentLifecycle, CountsPastThirtyTwoBitBytesLeaveTheListEmptyAndStillBind) {
    for (int count : {0x40000000, 0x3FFFFFFF, INT_MAX}) {
        SCOPED_TRACE(count);
        standin::Reset();
        VOKTParasolidDocument document(count, kOneTag);
        const PartTagList* list = ListOf(document);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->count, 0);
        EXPECT_EQ(list->tags, nullptr);
        EXPECT_EQ(standin::CallsOf(kBind).at(0).words.at(1), reinterpret_cast<std::uintptr_t>(list));
    }
}

TEST_F(DocumentLifecycle, ABindingFailureIsIgnored) {
    standin::ScriptFault(kBind, standin::Fault::Fail(standin::code::NoNativeData));
    const int tags[] = {7, 8, 9};
    VOKTParasolidDocument document(3, tags);

    EXPECT_EQ(standin::FaultsFired(), 1u);
    EXPECT_EQ(TagsOf(ListOf(document)), (std::vector<int>{7, 8, 9}));
    int count = 0;
    const int* parts = nullptr;
    EXPECT_EQ(document.GetParts(count, parts).GetCode(), ResultSuccess);
    EXPECT_EQ(count, 3);
}

// A host call that throws inside a constructor's bracket: what was built
// there goes, the bracket closes, the base goes, and the very exception
// reaches the caller. The fixture sees any token or host object left.
struct ThrowInConstructor {
    const char* name;
    standin::CallName thrower;
    int occurrence;
    std::function<void()> construct;
    Names journal;
};
void PrintTo(const ThrowInConstructor& c, std::ostream* os) { *os << c.name; }


class ConstructorThrow : public HostTest, public ::testing::WithParamInterface<ThrowInConstructor> {};

TEST_P(ConstructorThrow, ClosesTheBracketAndDestroysTheBase) {
    const ThrowInConstructor& c = GetParam();
    standin::ScriptFault(c.thrower, standin::Fault::Throw(41), c.occurrence);
    ExpectHostThrow(c.construct, 41);
    EXPECT_EQ(CallNames(), c.journal);
    // Each close carries the token of the deactivation that opened it.
    std::vector<standin::Call> opened = standin::CallsOf(kOpen);
    std::vector<standin::Call> closed = standin::CallsOf(kClose);
    for (std::size_t i = 0, j = 0; i < opened.size(); ++i) {
        if (opened[i].words.size() < 2) continue;  // threw: filled in nothing
        ASSERT_LT(j, closed.size());
        EXPECT_EQ(closed[j++].words.at(0), opened[i].words[1]);
    }
}

const int kTags[] = {7, 8, 9};

INSTANTIATE_TEST_SUITE_P(
    Throws, ConstructorThrow,
    ::testing::Values(
        ThrowInConstructor{"BindingOfThreeTags", kBind, 1, [] { VOKTParasolidDocument d(3, kTags); },
                           {kBase, kOpen, kBind, kClose, kBaseGone}},
        ThrowInConstructor{"BindingOfNoTags", kBind, 1, [] { VOKTParasolidDocument d(0, nullptr); },
                           {kBase, kOpen, kBind, kClose, kBaseGone}},
        // A deactivation that throws has opened nothing, so nothing closes.
        ThrowInConstructor{"DeactivateInDefault", kOpen, 1, [] { VOKTParasolidDocument d; },
                           {kBase, kOpen, kBaseGone}},
        ThrowInConstructor{"DeactivateInFromTags", kOpen, 1, [] { VOKTParasolidDocument d(3, kTags); },
                           {kBase, kOpen, kBaseGone}},
        // The copy's base goes; then the source, in a bracket of its own.
        ThrowInConstructor{"DeactivateInCopy", kOpen, 2,
                           [] {
                               VOKTParasolidDocument source(3, kTags);
                               VOKTParasolidDocument copy(source);
                           },
                           Then({{kBase, kOpen, kBind, kClose, kOpen, kBaseGone, kOpen}, kAsking,
                                 {kBind, kClose, kBaseGone}})},
        // The closing Reactivate is an ordinary call: its throw reaches the
        // caller, and the record built goes with the unbuilt document.
        ThrowInConstructor{"ReactivateInDefault", kClose, 1, [] { VOKTParasolidDocument d; },
                           {kBase, kOpen, kClose, kBaseGone}},
        ThrowInConstructor{"ReactivateInCopy", kClose, 2,
                           [] {
                               VOKTParasolidDocument source;
                               VOKTParasolidDocument copy(source);
                           },
                           {kBase, kOpen, kClose, kOpen, kClose, kBaseGone, kOpen, kClose, kBaseGone}}),
    [](const ::testing::TestParamInfo<ThrowInConstructor>& info) { return std::string(info.param.name); });

TEST_F(DocumentLifecycle, ACopyOwnsASeparateListThatOutlivesItsSource) {
    auto source = std::make_unique<VOKTParasolidDocument>(3, kTags);
    standin::ClearJournal();

    VOKTParasolidDocument copy(*source);
    EXPECT_EQ(CallNames(), (Names{kOpen, kClose})) << "the base is copied member-wise; nothing is bound";
    ExpectOneBracket();
    const PartTagList* list = ListOf(copy);
    ASSERT_NE(list, nullptr);
    EXPECT_NE(list, ListOf(*source));
    EXPECT_NE(list->tags, ListOf(*source)->tags);
    EXPECT_EQ(copy.GetData(), source->GetData());

    source.reset();  // the sanitizers see a double release or a read of freed tags
    EXPECT_EQ(TagsOf(list), (std::vector<int>{7, 8, 9}));
}

TEST_F(DocumentLifecycle, ACopyOfAnEmptyListIsEmpty) {
    VOKTParasolidDocument source;
    VOKTParasolidDocument copy(source);
    ASSERT_NE(ListOf(copy), nullptr);
    EXPECT_NE(ListOf(copy), ListOf(source));
    EXPECT_EQ(ListOf(copy)->count, 0);
    EXPECT_EQ(ListOf(copy)->tags, nullptr);
}

TEST_F(DocumentLifecycle, SelfAssignmentKeepsAnEqualListBoundToTheHost) {
    VOKTParasolidDocument document(3, kTags);
    standin::ClearJournal();

    VOKTParasolidDocument& self = document;
    VOKTParasolidDocument& answer = (document = self);
    EXPECT_EQ(&answer, &document);
    // The former record, still bound, gives its place to the new copy.
    EXPECT_EQ(CallNames(), Then({{kOpen}, kAsking, {kBind, kClose}}));
    ExpectOneBracket();
    EXPECT_EQ(TagsOf(ListOf(document)), (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(standin::BoundRecord(document.GetData()), ListOf(document)) << "the host sees the current list";
}

// Each host document holds, afterwards, the record of a live document or
// none: the target's current list where the target stays on the host
// document its former record was bound to, nothing where it leaves it.
TEST_F(DocumentLifecycle, AssignmentKeepsEachHostDocumentOnALiveRecord) {
    {
        VOKTParasolidDocument source(0, nullptr);
        VOKTParasolidDocument copy(source);
        source = copy;  // the copy shares the source's host document
        EXPECT_EQ(standin::BoundRecord(source.GetData()), ListOf(source));
        int count = -1;
        const int* tags = kTags;
        (void)copy.GetParts(count, tags);  // reads the shared host document: the sanitizers see a freed record
        EXPECT_EQ(count, 0);
    }
    VOKTParasolidDocument first(3, kTags);
    VOKTParasolidDocument second(2, kTags);
    void* const firstsHost = first.GetData();
    first = second;
    EXPECT_EQ(standin::BoundRecord(firstsHost), nullptr) << "the host document first left";
    EXPECT_EQ(standin::BoundRecord(second.GetData()), ListOf(second));
}

// A target that holds another host document (SetData on the base) than the
// one its record is bound to, assigned from a document on that one: it goes
// back there, the copy takes the former record's place in the host's binding,
// and the former record, let go of, is freed (the sanitizers see a leak).
TEST_F(DocumentLifecycle, AssignmentBackToTheHostDocumentOfTheRecordBindsTheCopyThere) {
    VOKTParasolidDocument elsewhere;
    VOKTParasolidDocument target(3, kTags);
    const int tags[] = {4, 5};
    VOKTParasolidDocument origin(2, tags);
    VOKTParasolidDocument source(origin);  // a record of its own, bound nowhere
    void* const host = target.GetData();
    source.SetData(host);
    target.SetData(elsewhere.GetData());
    standin::ClearJournal();

    target = source;
    EXPECT_EQ(target.GetData(), host);
    EXPECT_EQ(CallNames(), Then({{kOpen}, kAsking, {kBind, kClose}}));
    EXPECT_EQ(standin::CallsOf(kAsk).at(0).words.at(0), reinterpret_cast<std::uintptr_t>(host));
    EXPECT_EQ(standin::CallsOf(kBind).at(0).words,
              (std::vector<std::uintptr_t>{reinterpret_cast<std::uintptr_t>(host),
                                           reinterpret_cast<std::uintptr_t>(ListOf(target))}));
    EXPECT_EQ(standin::BoundRecord(host), ListOf(target));
    EXPECT_EQ(TagsOf(ListOf(target)), (std::vector<int>{4, 5}));
    EXPECT_EQ(standin::BoundRecord(elsewhere.GetData()), nullptr);
    EXPECT_EQ(standin::BoundRecord(origin.GetData()), ListOf(origin));
}

TEST_F(DocumentLifecycle, AssignmentReplacesTheTargetsList) {
    struct Case {
        const char* name;
        std::vector<int> target, source;
    };
    for (const Case& c : {Case{"empty over filled", {7, 8, 9}, {}}, Case{"filled over empty", {}, {4, 5}},
                          Case{"filled over filled", {1}, {4, 5}}}) {
        SCOPED_TRACE(c.name);
        VOKTParasolidDocument target(static_cast<int>(c.target.size()), c.target.data());
        VOKTParasolidDocument source(static_cast<int>(c.source.size()), c.source.data());
        void* const targetsHost = target.GetData();
        standin::ClearJournal();

        target = source;
        // The target leaves the host document its former record was bound
        // to: that record is unbound there; the source's binding stays.
        EXPECT_EQ(CallNames(), Then({{kOpen}, kAsking, {kBind, kClose}}));
        EXPECT_EQ(standin::CallsOf(kBind).at(0).words, (std::vector<std::uintptr_t>{
                                                            reinterpret_cast<std::uintptr_t>(targetsHost), 0}));
        EXPECT_EQ(standin::BoundRecord(targetsHost), nullptr);
        EXPECT_EQ(standin::BoundRecord(source.GetData()), ListOf(source));
        ASSERT_NE(ListOf(target), nullptr);
        EXPECT_NE(ListOf(target), ListOf(source));
        EXPECT_EQ(TagsOf(ListOf(target)), c.source);
        if (!c.source.empty()) {
            EXPECT_NE(ListOf(target)->tags, ListOf(source)->tags);
        }
        EXPECT_EQ(target.GetData(), source.GetData()) << "the base is assigned member-wise";
    }
}

TEST_F(DocumentLifecycle, DestructionReleasesInsideOneBracketBeforeTheBaseGoes) {
    {
        VOKTParasolidDocument document;
        standin::ClearJournal();
    }
    EXPECT_EQ(CallNames(), (Names{kOpen, kClose, kBaseGone})) << "nothing was bound";
    ExpectOneBracket();
    // A record it bound is unbound first, where it is still the one bound.
    for (int count : {3, 0}) {
        SCOPED_TRACE(count);
        standin::Reset();
        void* host = nullptr;
        {
            VOKTParasolidDocument document(count, kTags);
            host = document.GetData();
            standin::ClearJournal();
        }
        EXPECT_EQ(CallNames(), Then({{kOpen}, kAsking, {kBind, kClose, kBaseGone}}));
        ExpectOneBracket();
        EXPECT_EQ(standin::BoundRecord(host), nullptr);
    }
    standin::Reset();
    void* host = nullptr;
    {
        VOKTParasolidDocument document(3, kTags);
        host = document.GetData();
        const int framework[] = {4};
        standin::BindNativeData(host, 1, framework, "ZEMBMILPart");
        standin::ClearJournal();
    }
    EXPECT_EQ(CallNames(), Then({{kOpen}, kAsking, {kClose, kBaseGone}})) << "bound elsewhere since: left alone";
    EXPECT_EQ(standin::BoundHostTags(host)[0], 4);
}

#if !defined(_WIN32)
// A destructor cannot pass an exception on: a host call that throws in the
// document's destructor ends the process, as the reference tells the client.
// Natively only: a death test forks, which wine's processes do not.
TEST(DocumentLifecycleDeathTest, AHostThrowInTheDestructorEndsTheProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (standin::CallName call : {kOpen, kAsk, kBind, kClose}) {
        SCOPED_TRACE(call.text());
        EXPECT_DEATH(
            {
                standin::Reset();
                auto* document = new VOKTParasolidDocument(3, kTags);
                standin::ScriptFault(call, standin::Fault::Throw(7));
                delete document;
            },
            "terminate called after throwing an instance of 'standin::HostException'");
    }
}
#endif

// The host is asked only about the host document that the document holds:
// a record bound to one it no longer holds cannot be settled, and is left
// allocated, empty, to the host that may still read it.
TEST_F(DocumentLifecycle, ARecordBoundToAHostDocumentNoLongerHeldIsLeftToTheHost) {
    VOKTParasolidDocument other;
    const PartTagList* record = nullptr;
    void* host = nullptr;
    {
        VOKTParasolidDocument document(3, kTags);
        host = document.GetData();
        record = ListOf(document);
        document.SetData(other.GetData());
        standin::ClearJournal();
    }
    EXPECT_EQ(standin::CallsOf(kAsk).size(), 0u);
    EXPECT_EQ(standin::BoundRecord(host), record);
    EXPECT_EQ(record->count, 0);
    EXPECT_EQ(record->tags, nullptr);
    delete record;  // the host's to free
}

// Each way the host's answers fail to tell whether it let go of a record,
// in the destructor, a self-assignment and the assignment of a copy to its
// source (which share one host document): the record is left, empty, and
// every document sharing the host document reads it safely. Where the
// answers tell, the record is freed (the sanitizers see a leak otherwise).
struct UnbindingFault {
    const char* name;
    standin::CallName function;  // the query or the binding call
    standin::Fault fault;
    bool left;
};
void PrintTo(const UnbindingFault& c, std::ostream* os) { *os << c.name; }

class UnbindingFaults : public HostTest, public ::testing::WithParamInterface<UnbindingFault> {};

TEST_P(UnbindingFaults, LeaveTheRecordToTheHostWhereTheAnswersDoNotTell) {
    const UnbindingFault& c = GetParam();
    for (const char* setting : {"destructor", "self-assignment", "copy assigned to its source"}) {
        SCOPED_TRACE(setting);
        standin::Reset();
        // Empty records, so that GetParts asks the shared host document.
        auto document = std::make_unique<VOKTParasolidDocument>(-1, nullptr);
        VOKTParasolidDocument copy(*document);
        void* const host = document->GetData();
        const PartTagList* const former = ListOf(*document);
        standin::ScriptFault(c.function, c.fault);
        const std::string which = setting;
        if (which == "destructor") {
            document.reset();
        } else if (which == "self-assignment") {
            VOKTParasolidDocument& self = *document;
            *document = self;
        } else {
            *document = copy;
        }
        EXPECT_EQ(standin::FaultsFired(), 1u);
        standin::ClearScripts();
        const void* const bound = standin::BoundRecord(host);
        if (c.left) {
            EXPECT_EQ(former->count, 0);
            EXPECT_EQ(former->tags, nullptr);
        } else if (bound != nullptr) {
            EXPECT_NE(bound, former);
        }
        for (VOKTParasolidDocument* reader : {document.get(), &copy}) {
            if (reader == nullptr) continue;
            int count = -1;
            const int* tags = kTags;
            (void)reader->GetParts(count, tags);
            EXPECT_EQ(count, 0);
        }
        document.reset();
        if (c.left) delete former;  // the host's to free
    }
}

const long kHostFailure = 0x01000066;

INSTANTIATE_TEST_SUITE_P(
    Answers, UnbindingFaults,
    ::testing::Values(
        UnbindingFault{"QueryFails", kAsk, standin::Fault::Fail(kHostFailure), true},
        UnbindingFault{"QueryFailsWritingGarbage", kAsk, standin::Fault::FailWriting(0x5A5A5A5A, kHostFailure), true},
        UnbindingFault{"QueryNamesNoRecord", kAsk, standin::Fault::Null(), true},
        UnbindingFault{"QueryAnswersAFailureCode", kAsk, standin::Fault::Code(kHostFailure), true},
        UnbindingFault{"QueryAnswersAWarning", kAsk, standin::Fault::Code(5), false},
        UnbindingFault{"UnbindingFails", kBind, standin::Fault::Fail(kHostFailure), true},
        UnbindingFault{"UnbindingAnswersAFailureCode", kBind, standin::Fault::Code(kHostFailure), true},
        UnbindingFault{"UnbindingAnswersAWarning", kBind, standin::Fault::Code(5), false}),
    [](const ::testing::TestParamInfo<UnbindingFault>& info) { return std::string(info.param.name); });

// The host document outlives its document: a copy shares it. After the
// document that bound its record is gone, the host hands out no freed record.
TEST_F(DocumentLifecycle, ACopyAsksTheHostAfterItsSourceIsGone) {
    auto source = std::make_unique<VOKTParasolidDocument>(0, nullptr);
    VOKTParasolidDocument copy(*source);
    source.reset();
    int count = -1;
    const int* tags = kTags;
    VOKTResult result = copy.GetParts(count, tags);  // the sanitizers see a read of a freed record
    EXPECT_FALSE(result.IsSuccess());
    EXPECT_EQ(count, 0);
    EXPECT_EQ(tags, nullptr);
}

}  // namespace

// The global layer and layer filter lists: both pairs of functions run the
// same steps, so every case runs for both.
#include <memory>

#include "support/GlobalListKinds.h"
#include "support/JournalWords.h"
#include "VOKTParasolid.h"
#include "VOKTStandin.h"
#include "support/HostTest.h"

namespace {

// The caller's array of wrappers, deleted with its wrappers at the end.
template <class Wrapper>
struct Owned {
    int count = 0;
    Wrapper** list = nullptr;
    ~Owned() {
        for (int i = 0; i < count && list; ++i) delete list[i];
        delete[] list;
    }
};

template <class Kind>
class GlobalList : public HostTest {
protected:
    using Wrapper = typename Kind::Wrapper;

    // Makes the global list hold wrappers with these marks.
    static void Store(std::vector<int> marks) {
        Owned<Wrapper> mine;
        mine.list = new Wrapper*[marks.size()];
        for (int mark : marks) mine.list[mine.count++] = Kind::New(mark);
        ASSERT_TRUE(Kind::Write(mine.count, mine.list));
    }

    static std::vector<int> Marks(const Owned<Wrapper>& read) {
        std::vector<int> marks;
        for (int i = 0; i < read.count; ++i) marks.push_back(read.list[i] ? Kind::Mark(*read.list[i]) : -1);
        return marks;
    }

    // The global list's marks, read through the library.
    static std::vector<int> StoredMarks() {
        Owned<Wrapper> read;
        EXPECT_TRUE(Kind::Read(&read.count, &read.list));
        return Marks(read);
    }
};

using Kinds = ::testing::Types<LayerKind, LayerFilterKind>;
TYPED_TEST_SUITE(GlobalList, Kinds);

// A pointer value that no read may write into the caller's array variable.
template <class Wrapper>
Wrapper** Untouched() {
    return reinterpret_cast<Wrapper**>(static_cast<std::uintptr_t>(0xA110));
}

TYPED_TEST(GlobalList, ReadWithANullArgumentCallsNothing) {
    using Kind = TypeParam;
    using Wrapper = typename Kind::Wrapper;
    int count = 5;
    Wrapper** list = Untouched<Wrapper>();
    EXPECT_FALSE(Kind::Read(nullptr, &list));
    EXPECT_FALSE(Kind::Read(&count, nullptr));
    EXPECT_TRUE(standin::Journal().empty());
    EXPECT_EQ(count, 5);
    EXPECT_EQ(list, Untouched<Wrapper>());
}

// The caller's count goes to the C layer itself; the array variable is
// written only when there are wrappers to hand out.
TYPED_TEST(GlobalList, ReadWithoutEntriesLeavesTheArrayPointer) {
    using Kind = TypeParam;
    using Wrapper = typename Kind::Wrapper;
    const struct {
        const char* label;
        int stored;  // entries in the global list
        bool armed;
        standin::Fault fault;
        bool answer;
        int count;  // the caller's count afterwards
    } cases[] = {
        {"false", 2, true, standin::Fault::Fail(), false, 5},
        {"false writing garbage", 2, true, standin::Fault::FailWriting(0x5A5A), false, 0x5A5A},
        {"true without an array", 2, true, standin::Fault::Null(), true, 2},
        {"an empty list", 0, false, standin::Fault::Fail(), true, 0},
        {"a count of 0 with an array", 2, true, standin::Fault::Count(0), true, 0},
        {"a negative count with an array", 2, true, standin::Fault::Count(-3), true, -3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        standin::Reset();
        std::vector<int> marks;
        for (int i = 0; i < c.stored; ++i) marks.push_back(i + 1);
        TestFixture::Store(marks);
        standin::ClearJournal();
        if (c.armed) standin::ScriptFault(Kind::get, c.fault);
        int count = 5;
        Wrapper** list = Untouched<Wrapper>();
        EXPECT_EQ(Kind::Read(&count, &list), c.answer);
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(list, Untouched<Wrapper>());
        EXPECT_EQ(Received(standin::CallsOf(Kind::get).at(0), 1), std::vector<std::uintptr_t>{W(&count)});
        EXPECT_EQ(standin::CallCount(Kind::create), 0u) << "no wrapper made";
    }
}

// Each wrapper takes the handle at its position; the empty object its
// constructor made is released again, except behind a null handle.
TYPED_TEST(GlobalList, ReadMakesOneWrapperPerEntryOwningItsHandle) {
    using Kind = TypeParam;
    for (int nullAt : {-1, 1}) {
        SCOPED_TRACE(nullAt < 0 ? "three handles" : "a null handle at 1");
        standin::Reset();
        TestFixture::Store({7, 8, 9});
        standin::ClearJournal();
        if (nullAt >= 0) standin::ScriptFault(Kind::get, standin::Fault::NullEntry(nullAt));

        Owned<typename Kind::Wrapper> read;
        EXPECT_TRUE(Kind::Read(&read.count, &read.list));
        ASSERT_EQ(read.count, 3);
        ASSERT_NE(read.list, nullptr);
        // The get call notes the array it handed out, then its handles.
        standin::Call get = standin::CallsOf(Kind::get).at(0);
        ASSERT_EQ(get.words.size(), 6u);
        void* const* theirs = reinterpret_cast<void* const*>(get.words[2]);
        std::vector<standin::Call> creates = standin::CallsOf(Kind::create);
        ASSERT_EQ(creates.size(), 3u);
        std::vector<std::uintptr_t> released;
        for (int i = 0; i < 3; ++i) {
            ASSERT_NE(read.list[i], nullptr);
            EXPECT_EQ(W(theirs[i]), get.words[3 + i]) << "the C layer's array is left as it was";
            if (i == nullAt) {
                EXPECT_EQ(W(read.list[i]->GetData()), HandedOut(creates[i])) << "its own empty object";
            } else {
                EXPECT_EQ(W(read.list[i]->GetData()), get.words[3 + i]);
                released.push_back(HandedOut(creates[i]));
            }
        }
        EXPECT_EQ(Released(Kind::release), released);
        EXPECT_EQ(TestFixture::Marks(read), nullAt < 0 ? (std::vector<int>{7, 8, 9}) : (std::vector<int>{7, 0, 9}));
    }
}

// A constructor that throws: the caller has the array, the wrappers made so
// far and null entries after them; the handles no wrapper took go back.
TYPED_TEST(GlobalList, ReadWhoseWrapperThrowsLeavesEveryHandleOwned) {
    using Kind = TypeParam;
    TestFixture::Store({7, 8, 9});
    standin::ClearJournal();
    standin::ScriptFault(Kind::create, standin::Fault::Throw(47), 2);
    Owned<typename Kind::Wrapper> read;
    ExpectHostThrow([&] { Kind::Read(&read.count, &read.list); }, 47);
    ASSERT_EQ(read.count, 3);
    ASSERT_NE(read.list, nullptr);
    EXPECT_NE(read.list[0], nullptr);
    EXPECT_EQ(read.list[1], nullptr);
    EXPECT_EQ(read.list[2], nullptr);
    standin::Call get = standin::CallsOf(Kind::get).at(0);
    EXPECT_EQ(W(read.list[0]->GetData()), get.words[3]);
    std::vector<std::uintptr_t> released = Released(Kind::release);
    ASSERT_EQ(released.size(), 3u) << "wrapper 0's empty object, then handles 1 and 2";
    EXPECT_EQ(std::vector<std::uintptr_t>(released.begin() + 1, released.end()),
              (std::vector<std::uintptr_t>{get.words[4], get.words[5]}));
}

TYPED_TEST(GlobalList, WriteHandsTheHandlesInTheCallersOrderAndReleasesTheArrayOnce) {
    using Kind = TypeParam;
    TestFixture::Store({1});
    Owned<typename Kind::Wrapper> mine;
    mine.list = new typename Kind::Wrapper*[3];
    for (int mark : {5, 4, 6}) mine.list[mine.count++] = Kind::New(mark);
    std::vector<void*> handles;
    for (int i = 0; i < 3; ++i) handles.push_back(mine.list[i]->GetData());
    typename Kind::Wrapper** before = mine.list;
    standin::ClearJournal();

    EXPECT_TRUE(Kind::Write(3, mine.list));
    EXPECT_EQ(standin::JournalNames(),
              (std::vector<standin::CallName>{Kind::makeArray, Kind::set, Kind::releaseArray}));
    standin::Call make = standin::CallsOf(Kind::makeArray).at(0);
    EXPECT_EQ(make.words.at(0), 3u);
    EXPECT_EQ(OnlyCallWords(Kind::set), (std::vector<std::uintptr_t>{3, HandedOut(make)}));
    EXPECT_EQ(Released(Kind::releaseArray), std::vector<std::uintptr_t>{HandedOut(make)});
    // The caller's array and wrappers are as they were, still owning their objects.
    EXPECT_EQ(mine.list, before);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(mine.list[i]->GetData(), handles[i]);
    EXPECT_EQ(TestFixture::StoredMarks(), (std::vector<int>{5, 4, 6}));
}

TYPED_TEST(GlobalList, WriteAnswersWhatTheReplaceAnswered) {
    using Kind = TypeParam;
    Owned<typename Kind::Wrapper> mine;
    mine.list = new typename Kind::Wrapper*[1];
    mine.list[mine.count++] = Kind::New(3);
    for (bool answer : {true, false}) {
        SCOPED_TRACE(answer);
        standin::ClearJournal();
        if (!answer) standin::ScriptFault(Kind::set, standin::Fault::Fail());
        EXPECT_EQ(Kind::Write(1, mine.list), answer);
        EXPECT_EQ(standin::CallCount(Kind::releaseArray), 1u);
    }
    standin::ClearJournal();
    standin::ScriptFault(Kind::set, standin::Fault::Throw(48));
    ExpectHostThrow([&] { Kind::Write(1, mine.list); }, 48);
    EXPECT_EQ(standin::CallCount(Kind::releaseArray), 1u);
    // The array's release is an ordinary call: its throw reaches the caller.
    standin::ClearJournal();
    standin::ScriptFault(Kind::releaseArray, standin::Fault::Throw(49));
    ExpectHostThrow([&] { Kind::Write(1, mine.list); }, 49);
    EXPECT_EQ(standin::CallCount(Kind::set), 1u);
    EXPECT_EQ(standin::CallCount(Kind::releaseArray), 1u);
}

// The replace may keep the array it was given and leave another, or none, in
// the variable: what the variable holds afterwards is what gets released.
TYPED_TEST(GlobalList, WriteReleasesWhatTheVariableHoldsAfterTheReplace) {
    using Kind = TypeParam;
    Owned<typename Kind::Wrapper> mine;
    mine.list = new typename Kind::Wrapper*[1];
    mine.list[mine.count++] = Kind::New(7);
    for (bool newArray : {true, false}) {
        SCOPED_TRACE(newArray ? "another array" : "no array");
        standin::ClearJournal();
        standin::ScriptFault(Kind::set, standin::Fault::SwapArray(newArray));
        EXPECT_TRUE(Kind::Write(1, mine.list));
        const std::uintptr_t left = HandedOut(standin::CallsOf(Kind::set).at(0));
        EXPECT_EQ(left != 0, newArray);
        EXPECT_EQ(Released(Kind::releaseArray), newArray ? std::vector<std::uintptr_t>{left}
                                                          : std::vector<std::uintptr_t>{});
        EXPECT_TRUE(standin::Errors().empty()) << "the array the replace kept is not released again";
    }
    EXPECT_EQ(TestFixture::StoredMarks(), std::vector<int>{7});
}

// Count 0 still asks for an array and replaces the list with nothing, but
// only given a caller array.
TYPED_TEST(GlobalList, WriteOfNothing) {
    using Kind = TypeParam;
    using Wrapper = typename Kind::Wrapper;
    for (bool withArray : {true, false}) {
        SCOPED_TRACE(withArray ? "count 0, an array" : "count 0, no array");
        standin::Reset();
        TestFixture::Store({1, 2});
        standin::ClearJournal();
        Wrapper* none[1] = {nullptr};
        Wrapper** list = withArray ? none : nullptr;
        EXPECT_EQ(Kind::Write(0, list), withArray);
        EXPECT_EQ(standin::JournalNames(),
                  withArray ? (std::vector<standin::CallName>{Kind::makeArray, Kind::set, Kind::releaseArray})
                            : (std::vector<standin::CallName>{Kind::makeArray, Kind::releaseArray}));
        EXPECT_EQ(TestFixture::StoredMarks(), withArray ? std::vector<int>{} : (std::vector<int>{1, 2}));
    }
}

// Bad input: false, the temporary array released, the global list untouched.
TYPED_TEST(GlobalList, WriteRefusesWhatItCannotHandOn) {
    using Kind = TypeParam;
    using Wrapper = typename Kind::Wrapper;
    std::unique_ptr<Wrapper> one(Kind::New(5));
    Wrapper* withHole[2] = {one.get(), nullptr};
    const struct {
        const char* label;
        int count;
        Wrapper** list;
        bool arrayMade;
    } cases[] = {
        {"no temporary array", 2, withHole, false},
        {"no caller array", 2, nullptr, true},
        {"a null entry", 2, withHole, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TestFixture::Store({1, 2});
        standin::ClearJournal();
        if (!c.arrayMade) standin::ScriptFault(Kind::makeArray, standin::Fault::Null());
        Wrapper** list = c.list;
        EXPECT_FALSE(Kind::Write(c.count, list));
        EXPECT_EQ(standin::JournalNames(), c.arrayMade
                                               ? (std::vector<standin::CallName>{Kind::makeArray, Kind::releaseArray})
                                               : std::vector<standin::CallName>{Kind::makeArray});
        EXPECT_EQ(TestFixture::StoredMarks(), (std::vector<int>{1, 2}));
    }
}

// What a client does: read, edit, write back, read again.
TYPED_TEST(GlobalList, RoundTrip) {
    using Kind = TypeParam;
    TestFixture::Store({1, 2, 3});
    {
        Owned<typename Kind::Wrapper> read;
        ASSERT_TRUE(Kind::Read(&read.count, &read.list));
        ASSERT_EQ(read.count, 3);
        delete Kind::New(0);  // an unrelated wrapper made and gone in between
        std::unique_ptr<typename Kind::Wrapper> edited(Kind::New(20));
        *read.list[1] = *edited;
        ASSERT_TRUE(Kind::Write(read.count, read.list));
    }
    EXPECT_EQ(TestFixture::StoredMarks(), (std::vector<int>{1, 20, 3}));
}

}  // namespace

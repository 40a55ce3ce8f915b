/*
 * Runs HandOverString against a fake getter and release pair, once with char and once with
 * unsigned short units. A successful run must give the caller a separate copy of the lent string
 * and pass the lent one to the release exactly once. When the getter yields nothing, or the copy
 * cannot be allocated, the caller's pointer has to stay as it was. The fake's state is static and
 * shared by the tests of one width, so each run begins with C::Reset.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "frame/HandOverString.h"

#if defined(VOKTP_ALLOC_FAULTS)
#  include "support/AllocFaults.h"
#endif

namespace {

// A C layer of one width: the getter hands out `lent` (or leaves it in the
// local pointer on a false answer), the release notes what came back.
template <class Unit>
struct FakeCLayer {
    // Static because Get and Release are passed as plain functions, which leaves no object to
    // carry the script and the records.
    static bool answer;
    static Unit* lent;
    static std::vector<void*> handlesSeen;
    static std::vector<Unit*> released;

    static bool Get(void* handle, Unit*& text) {
        handlesSeen.push_back(handle);
        EXPECT_EQ(text, nullptr) << "the local pointer starts null";
        text = lent;
        return answer;
    }
    static void Release(Unit* text) { released.push_back(text); }

    static void Reset(bool a, Unit* l) {
        answer = a;
        lent = l;
        handlesSeen.clear();
        released.clear();
    }
};
template <class Unit> bool FakeCLayer<Unit>::answer;
template <class Unit> Unit* FakeCLayer<Unit>::lent;
template <class Unit> std::vector<void*> FakeCLayer<Unit>::handlesSeen;
template <class Unit> std::vector<Unit*> FakeCLayer<Unit>::released;

// Appends the closing zero itself, so Units({}) is one unit holding 0 and the seven char values of
// NonAsciiName become eight units.
template <class Unit>
std::vector<Unit> Units(std::initializer_list<unsigned> values) {
    std::vector<Unit> units;
    for (unsigned v : values) units.push_back(static_cast<Unit>(v));
    units.push_back(0);
    return units;
}

// Units above 0x7F; for 16 bits also a surrogate pair, the highest pair, a
// lone low surrogate and the noncharacters at the top.
template <class Unit> std::vector<Unit> NonAsciiName();
template <> std::vector<char> NonAsciiName<char>() { return Units<char>({'N', 0x7F, 0x80, 0xE9, 0xFF, ' ', '1'}); }
template <> std::vector<unsigned short> NonAsciiName<unsigned short>() {
    return Units<unsigned short>(
        {'N', 0x7F, 0x80, 0xE9, 0x100, 0x7FF, 0x800, 0xD83D, 0xDE00, 0xDBFF, 0xDFFF, 0xDC00, 0xFFFE, 0xFFFF});
}

void* const kHandle = reinterpret_cast<void*>(0x4400);

template <class Unit>
class HandOverString : public ::testing::Test {
protected:
    using C = FakeCLayer<Unit>;
    // Gives name a known non-null start, so a failed call that writes anything to it, even null,
    // is noticed. It is not heap memory and must never reach delete[].
    Unit sentinel[1] = {0};
    Unit* name = sentinel;

    VOKTResult Run(void* handle = kHandle) { return voktp::HandOverString<Unit>(handle, name, C::Get, C::Release); }

    void SetUp() override {
#if defined(VOKTP_ALLOC_FAULTS)
        allocfaults::Reset();
#endif
    }
    void TearDown() override {
#if defined(VOKTP_ALLOC_FAULTS)
        EXPECT_EQ(allocfaults::Live(), 0) << "left allocated";
#endif
    }

    // Hands `text` over and checks the copy unit for unit.
    void ExpectHandedOver(std::vector<Unit> text) {
        C::Reset(true, text.data());
        VOKTResult result = Run();
        EXPECT_EQ(result.GetCode(), ResultSuccess);
        // These two must stop the function: a name still at sentinel would be read past its single
        // unit below and then passed to delete[].
        ASSERT_NE(name, sentinel);
        ASSERT_NE(name, text.data()) << "the caller must get a buffer of its own";
        // text.size() counts the closing zero, so the terminator is compared as well.
        EXPECT_EQ(std::vector<Unit>(name, name + text.size()), text);
        EXPECT_EQ(C::released, std::vector<Unit*>{text.data()});
        EXPECT_EQ(C::handlesSeen, std::vector<void*>{kHandle});
#if defined(VOKTP_ALLOC_FAULTS)
        EXPECT_EQ(allocfaults::Count(), 1);
#endif
        delete[] name;
        // Back to the sentinel, so that the fixture doesn't keep a pointer to the freed copy.
        name = sentinel;
    }
};

using Widths = ::testing::Types<char, unsigned short>;
TYPED_TEST_SUITE(HandOverString, Widths);

TYPED_TEST(HandOverString, EmptyNameGivesOneUnitHoldingZero) { this->ExpectHandedOver(Units<TypeParam>({})); }

TYPED_TEST(HandOverString, EveryUnitArrivesAsItIs) { this->ExpectHandedOver(NonAsciiName<TypeParam>()); }

TYPED_TEST(HandOverString, NothingToHandOverLeavesTheNameAndReleasesNothing) {
    using C = FakeCLayer<TypeParam>;
    std::vector<TypeParam> leftOver = Units<TypeParam>({'x'});
    const struct {
        const char* what;
        bool answer;
        TypeParam* lent;
        // A null handle is not filtered out beforehand: the getter still has to see it, as the
        // handlesSeen check requires.
        void* handle;
    } cases[] = {
        {"true with a null string", true, nullptr, kHandle},
        {"false with a string left behind", false, leftOver.data(), kHandle},
        {"false with nothing", false, nullptr, kHandle},
        {"false on a null handle", false, leftOver.data(), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
#if defined(VOKTP_ALLOC_FAULTS)
        // Restarts the count for each row, since SetUp runs only once for the whole table.
        allocfaults::Reset();
#endif
        C::Reset(c.answer, c.lent);
        VOKTResult result = this->Run(c.handle);
        EXPECT_EQ(result.GetCode(), ResultFailure);
        EXPECT_EQ(this->name, this->sentinel);
        EXPECT_TRUE(C::released.empty());
        EXPECT_EQ(C::handlesSeen, std::vector<void*>{c.handle});
#if defined(VOKTP_ALLOC_FAULTS)
        EXPECT_EQ(allocfaults::Count(), 0);
#endif
    }
}

#if defined(VOKTP_ALLOC_FAULTS)
TYPED_TEST(HandOverString, NoBufferStillGivesTheStringBack) {
    using C = FakeCLayer<TypeParam>;
    std::vector<TypeParam> text = NonAsciiName<TypeParam>();
    C::Reset(true, text.data());
    // Fails the copy's buffer, the one allocation a successful run makes. The getter has already
    // lent its string by then, so it must still be released although the result is ResultFailure.
    allocfaults::FailNth(1);
    VOKTResult result = this->Run();
    EXPECT_EQ(allocfaults::Count(), 1);
    EXPECT_EQ(result.GetCode(), ResultFailure);
    EXPECT_EQ(this->name, this->sentinel);
    EXPECT_EQ(C::released, std::vector<TypeParam*>{text.data()});
}
#endif

}  // namespace

// Names handed out by layers and layer filters, in both widths: a new array of
// the caller's, and the C layer's string given back once.
#include <string>
#include <vector>

#include "support/JournalWords.h"
#include "VOKTParasolid.h"
#include "VOKTStandin.h"
#include "support/HostTest.h"

namespace call = standin::call;

namespace {

// Declared but not defined, so a pair of object and unit type without a specialization below does
// not compile.
template <class Object, class Unit>
struct NameOf;

// Each specialization names the C getter and release for one pair and gives the overloaded setters
// and getters uniform names, so that one test body can run for all pairs.
template <>
struct NameOf<VOKTParasolidLayer, char> {
    static constexpr standin::CallName getter = call::VOKTopParasolidC_GetLayerName;
    static constexpr standin::CallName release = call::VOKTopParasolidC_ReleaseCharData;
    static VOKTResult Set(VOKTParasolidLayer& o, const char* n) { return o.SetLayerName(n); }
    static VOKTResult Get(const VOKTParasolidLayer& o, char*& n) { return o.GetLayerName(n); }
};
template <>
struct NameOf<VOKTParasolidLayer, unsigned short> {
    // The release depends on the width alone: layer and filter share one function per width, while
    // each has getters of its own. Giving a wide string to the narrow release would miss the
    // expected journal entry.
    static constexpr standin::CallName getter = call::VOKTopParasolidC_GetLayerName_u16;
    static constexpr standin::CallName release = call::VOKTopParasolidC_ReleaseCharData_u16;
    static VOKTResult Set(VOKTParasolidLayer& o, const unsigned short* n) { return o.SetLayerName(n); }
    static VOKTResult Get(const VOKTParasolidLayer& o, unsigned short*& n) { return o.GetLayerName(n); }
};
template <>
struct NameOf<VOKTParasolidLayerFilter, char> {
    static constexpr standin::CallName getter = call::VOKTopParasolidC_GetLayerFilterName;
    static constexpr standin::CallName release = call::VOKTopParasolidC_ReleaseCharData;
    static VOKTResult Set(VOKTParasolidLayerFilter& o, const char* n) { return o.SetLayerFilterName(n); }
    static VOKTResult Get(const VOKTParasolidLayerFilter& o, char*& n) { return o.GetLayerFilterName(n); }
};
template <>
struct NameOf<VOKTParasolidLayerFilter, unsigned short> {
    static constexpr standin::CallName getter = call::VOKTopParasolidC_GetLayerFilterName_u16;
    static constexpr standin::CallName release = call::VOKTopParasolidC_ReleaseCharData_u16;
    static VOKTResult Set(VOKTParasolidLayerFilter& o, const unsigned short* n) { return o.SetLayerFilterName(n); }
    static VOKTResult Get(const VOKTParasolidLayerFilter& o, unsigned short*& n) { return o.GetLayerFilterName(n); }
};

// Packs object and unit into a single type, because a typed test is instantiated with one type
// parameter.
template <class O, class U>
struct Subject {
    using Object = O;
    using Unit = U;
    using Name = NameOf<O, U>;
};

// The aliases are repeated here because the test bodies reach them through TestFixture.
template <class S>
class NameHandOver : public HostTest {
protected:
    using Object = typename S::Object;
    using Unit = typename S::Unit;
    using Name = typename S::Name;

    // Converts unit by unit and appends the terminator, so the size of the result includes it. The
    // tests pass only ASCII letters, which fit into a char unchanged.
    static std::vector<Unit> Units(const std::vector<unsigned short>& units) {
        std::vector<Unit> text(units.begin(), units.end());
        text.push_back(0);
        return text;
    }
};

using Subjects = ::testing::Types<Subject<VOKTParasolidLayer, char>, Subject<VOKTParasolidLayer, unsigned short>,
                                  Subject<VOKTParasolidLayerFilter, char>,
                                  Subject<VOKTParasolidLayerFilter, unsigned short>>;
// Has to come after the fixture and before the first TYPED_TEST that uses it.
TYPED_TEST_SUITE(NameHandOver, Subjects);

TYPED_TEST(NameHandOver, CopiesTheNameWithItsTerminatorAndGivesTheCLayersBackOnce) {
    using Unit = typename TestFixture::Unit;
    using Name = typename TestFixture::Name;
    // The empty name is the edge case: it must still come back as an array holding just the
    // terminator, not as null or as a failure.
    const std::vector<std::vector<unsigned short>> names = {{0x57, 0x61, 0x6C, 0x6C}, {}};
    for (const std::vector<unsigned short>& units : names) {
        SCOPED_TRACE(units.empty() ? "empty name" : "Wall");
        typename TestFixture::Object object;
        std::vector<Unit> text = TestFixture::Units(units);
        ASSERT_EQ(Name::Set(object, text.data()).GetCode(), ResultSuccess);
        // Leaves only the getter's work in the journal, so its call is the first entry and the
        // release list starts empty.
        standin::ClearJournal();

        Unit* name = nullptr;
        EXPECT_EQ(Name::Get(object, name).GetCode(), ResultSuccess);
        ASSERT_NE(name, nullptr);
        // The size counts the terminator, so 5 units are compared for Wall and 1 for the empty
        // name.
        EXPECT_EQ(std::vector<Unit>(name, name + text.size()), text);
        standin::Call get = standin::CallsOf(Name::getter).at(0);
        EXPECT_EQ(get.words.at(0), W(object.GetData()));
        EXPECT_NE(W(name), HandedOut(get)) << "the caller gets a copy";
        // What goes back is the C layer's own pointer, exactly once, and not the copy given to the
        // caller.
        EXPECT_EQ(Released(Name::release), std::vector<std::uintptr_t>{HandedOut(get)});
        // The copy belongs to the caller and was allocated as an array, so it needs delete[].
        delete[] name;
    }
}

// The caller's pointer keeps what it held, and nothing is given back.
TYPED_TEST(NameHandOver, LeavesTheCallersPointerWhenThereIsNoName) {
    using Unit = typename TestFixture::Unit;
    using Name = typename TestFixture::Name;
    // Three ways to end without a name. In the second the C layer answers false but has written a
    // pointer, which must be neither read nor given back; in the third a true answer with a null
    // string still counts as failure.
    const struct {
        const char* label;
        standin::Fault fault;
    } cases[] = {
        {"false", standin::Fault::Fail()},
        {"false writing a pointer", standin::Fault::FailWriting(0x5A5A)},
        {"true without a string", standin::Fault::Null()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        typename TestFixture::Object object;
        standin::ScriptFault(Name::getter, c.fault);
        // A real address instead of null, so that setting the caller's pointer to null would be
        // noticed too.
        Unit before[1] = {0};
        Unit* name = before;
        EXPECT_EQ(Name::Get(object, name).GetCode(), ResultFailure);
        EXPECT_EQ(name, before);
        EXPECT_EQ(standin::CallCount(Name::release), 0u);
    }
}

// The C layer's release throws once its work is done: its exception reaches
// the caller, the caller's pointer keeps what it held, and the copy made for
// it goes as an array (the sanitizers see any other way of freeing it).
TYPED_TEST(NameHandOver, AReleaseThatThrowsFreesTheCopyAndReachesTheCaller) {
    using Unit = typename TestFixture::Unit;
    using Name = typename TestFixture::Name;
    typename TestFixture::Object object;
    std::vector<Unit> text = TestFixture::Units({0x57, 0x61, 0x6C, 0x6C});
    ASSERT_EQ(Name::Set(object, text.data()).GetCode(), ResultSuccess);
    standin::ClearJournal();
    // Scripted on the release and not on the getter, so the string has already been fetched and
    // copied when the exception starts.
    standin::ScriptFault(Name::release, standin::Fault::Throw(23));
    Unit before[1] = {0};
    Unit* name = before;
    ExpectHostThrow([&] { (void)Name::Get(object, name); }, 23);
    // The new array must not be visible to the caller once the call has thrown, as it has been
    // freed by then and the pointer would dangle.
    EXPECT_EQ(name, before);
    const standin::Call get = standin::CallsOf(Name::getter).at(0);
    // One entry: the throwing release is not tried a second time for the same string.
    EXPECT_EQ(Released(Name::release), std::vector<std::uintptr_t>{HandedOut(get)});
}

class NameHandOverWide : public HostTest {};

// Above 0x7F, surrogates included, the 16-bit width passes unit for unit.
TEST_F(NameHandOverWide, UnitsAbove0x7FReachTheCallerUnchanged) {
    // Includes a surrogate pair, 0xD83D 0xDE00, and the largest unit, 0xFFFF. Treating units as
    // bytes or converting them to another encoding would change some of these.
    const unsigned short units[] = {0x41, 0xE9, 0x4E2D, 0xD83D, 0xDE00, 0xFFFF, 0};
    // Seven units with the terminator, so the comparisons below also check that the copy is
    // properly ended.
    const std::vector<unsigned short> expected(units, units + 7);
    {
        VOKTParasolidLayer layer;
        VOKTParasolidLayerFilter filter;
        ASSERT_EQ(layer.SetLayerName(units).GetCode(), ResultSuccess);
        ASSERT_EQ(filter.SetLayerFilterName(units).GetCode(), ResultSuccess);
        unsigned short* fromLayer = nullptr;
        unsigned short* fromFilter = nullptr;
        EXPECT_EQ(layer.GetLayerName(fromLayer).GetCode(), ResultSuccess);
        EXPECT_EQ(filter.GetLayerFilterName(fromFilter).GetCode(), ResultSuccess);
        EXPECT_EQ(std::vector<unsigned short>(fromLayer, fromLayer + 7), expected);
        EXPECT_EQ(std::vector<unsigned short>(fromFilter, fromFilter + 7), expected);
        // Each getter made an array of its own, so both have to be freed here, independently of
        // the layer and the filter.
        delete[] fromLayer;
        delete[] fromFilter;
    }
}

}  // namespace

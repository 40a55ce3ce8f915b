// The owners companion frees what it holds exactly once, the way the
// interface says it is freed. The fixture sees every host object; natively
// AddressSanitizer sees every name buffer and array left behind or freed twice.
#include <utility>

#include "VOKTParasolidOwners.h"
#include "VOKTStandin.h"
#include "support/HostTest.h"

namespace call = standin::call;

namespace {

constexpr standin::CallName kReleaseLayer = call::VOKTopParasolidC_ReleaseLayerDataObject;
constexpr standin::CallName kReadLayers = call::VOKTopParasolidC_GetParasolidLayers;

class Owners : public HostTest {};

// An array as a list read hands it out, with a null where a wrapper could not
// be allocated.
VOKTParasolidLayer** NewLayerArray() {
    VOKTParasolidLayer** array = new VOKTParasolidLayer*[3];
    array[0] = new VOKTParasolidLayer();
    array[1] = nullptr;
    array[2] = new VOKTParasolidLayer();
    return array;
}

TEST_F(Owners, ListOwnerDeletesEachWrapperThenTheArray) {
    {
        VOKTParasolidListOwner<VOKTParasolidLayer> list(3, NewLayerArray());
        EXPECT_EQ(list.size(), 3);
        EXPECT_EQ(list[1], nullptr);
        EXPECT_EQ(standin::LiveObjects().layers, 2);
    }
    EXPECT_EQ(standin::LiveObjects().layers, 0);
    EXPECT_EQ(standin::CallCount(kReleaseLayer), 2u);
}

TEST_F(Owners, MovedListIsFreedOnceByItsLastOwner) {
    VOKTParasolidListOwner<VOKTParasolidLayer> last;
    {
        VOKTParasolidListOwner<VOKTParasolidLayer> first(3, NewLayerArray());
        VOKTParasolidLayer** array = first.get();
        VOKTParasolidListOwner<VOKTParasolidLayer> second(std::move(first));
        last = std::move(second);
        EXPECT_EQ(first.get(), nullptr);
        EXPECT_EQ(second.get(), nullptr);
        EXPECT_EQ(second.size(), 0);
        EXPECT_EQ(last.get(), array);
    }
    EXPECT_EQ(standin::LiveObjects().layers, 2);
    last.reset();
    EXPECT_EQ(standin::LiveObjects().layers, 0);
    EXPECT_EQ(last.size(), 0);
}

// Each read starts from an owner that holds an earlier array: the out slots
// free it, and what the read leaves is freed at the end without touching a
// count that came with no array.
TEST_F(Owners, ListReadsFillTheOwnerOrLeaveItEmpty) {
    struct Case {
        const char* what;
        int listed;
        void (*arm)();
        bool answer;
        int size;
    };
    const Case cases[] = {
        {"two layers", 2, [] {}, true, 2},
        {"empty list", 0, [] {}, true, 0},
        {"a count but no array", 2, [] { standin::ScriptFault(kReadLayers, standin::Fault::Null()); }, true, 0},
        {"false with a count written", 0, [] { standin::ScriptFault(kReadLayers, standin::Fault::FailWriting(7)); },
         false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        standin::Reset();
        {
            VOKTParasolidLayer a, b;
            VOKTParasolidLayer* mine[] = {&a, &b};
            VOKTParasolidLayer** handedIn = mine;
            ASSERT_TRUE(api_set_parasolid_layers(c.listed, handedIn));
        }
        VOKTParasolidListOwner<VOKTParasolidLayer> list(3, NewLayerArray());
        c.arm();
        EXPECT_EQ(api_get_parasolid_layers(list.count_out(), list.array_out()), c.answer);
        EXPECT_EQ(list.size(), c.size);
        EXPECT_EQ(standin::LiveObjects().layers, c.size);
        for (int i = 0; i < list.size(); ++i) EXPECT_NE(list[i], nullptr);
        list.reset();
        EXPECT_EQ(standin::LiveObjects().layers, 0);
        EXPECT_TRUE(standin::Errors().empty());
    }
}

TEST_F(Owners, NameOutSlotFreesTheNameHeldAndStaysEmptyAfterAFailedRead) {
    VOKTParasolidLayer layer;
    ASSERT_EQ(layer.SetLayerName("first").GetCode(), ResultSuccess);
    VOKTParasolidNameOwner<char> name;
    ASSERT_EQ(layer.GetLayerName(name.out()).GetCode(), ResultSuccess);
    EXPECT_STREQ(name.get(), "first");

    ASSERT_EQ(layer.SetLayerName("second").GetCode(), ResultSuccess);
    ASSERT_EQ(layer.GetLayerName(name.out()).GetCode(), ResultSuccess);
    EXPECT_STREQ(name.get(), "second");

    standin::ScriptFault(call::VOKTopParasolidC_GetLayerName, standin::Fault::Fail());
    EXPECT_EQ(layer.GetLayerName(name.out()).GetCode(), ResultFailure);
    EXPECT_EQ(name.get(), nullptr);
}

TEST_F(Owners, NameOwnershipMovesWithoutACopy) {
    VOKTParasolidLayerFilter filter;
    const unsigned short units[] = {0x41, 0xD83D, 0xDE00, 0};
    ASSERT_EQ(filter.SetLayerFilterName(units).GetCode(), ResultSuccess);
    VOKTParasolidNameOwner<unsigned short> first;
    ASSERT_EQ(filter.GetLayerFilterName(first.out()).GetCode(), ResultSuccess);
    unsigned short* buffer = first.get();

    VOKTParasolidNameOwner<unsigned short> second(std::move(first));
    EXPECT_EQ(first.get(), nullptr);
    VOKTParasolidNameOwner<unsigned short> third;
    third = std::move(second);
    EXPECT_EQ(second.get(), nullptr);
    VOKTParasolidNameOwner<unsigned short> last(third.release());
    EXPECT_EQ(third.get(), nullptr);
    ASSERT_EQ(last.get(), buffer);
    EXPECT_EQ(last.get()[2], 0xDE00);
}

// Units whose delete[] shows: the name owner frees with delete[] whatever its
// unit, and a name of them tells a freed name from one left behind in any
// build, with or without a sanitizer.
struct CountedUnit {
    static int freed;
    ~CountedUnit() { ++freed; }
};
int CountedUnit::freed = 0;

// Moving into an owner that holds a name frees that name, once, and leaves
// the moved name alone: a plain store would leak the name held.
TEST_F(Owners, NameMovedOverAHeldNameFreesTheHeldOne) {
    CountedUnit::freed = 0;
    {
        VOKTParasolidNameOwner<CountedUnit> held(new CountedUnit[2]);
        VOKTParasolidNameOwner<CountedUnit> other(new CountedUnit[3]);
        CountedUnit* moved = other.get();
        held = std::move(other);
        EXPECT_EQ(CountedUnit::freed, 2);
        EXPECT_EQ(held.get(), moved);
        EXPECT_EQ(other.get(), nullptr);
    }
    EXPECT_EQ(CountedUnit::freed, 5);
}

// The same for a list: the wrappers held release their C-layer objects at
// the move, the moved ones at the end.
TEST_F(Owners, ListMovedOverAHeldListFreesTheHeldOne) {
    VOKTParasolidListOwner<VOKTParasolidLayer> held(3, NewLayerArray());
    {
        VOKTParasolidListOwner<VOKTParasolidLayer> other(3, NewLayerArray());
        VOKTParasolidLayer** moved = other.get();
        ASSERT_EQ(standin::LiveObjects().layers, 4);
        held = std::move(other);
        EXPECT_EQ(standin::LiveObjects().layers, 2);
        EXPECT_EQ(standin::CallCount(kReleaseLayer), 2u);
        EXPECT_EQ(held.get(), moved);
        EXPECT_EQ(held.size(), 3);
    }
    held.reset();
    EXPECT_EQ(standin::LiveObjects().layers, 0);
}

// Each member on its own, as a caller that does not follow the usual read
// might use it.
TEST_F(Owners, ResetWithTheNameHeldKeepsIt) {
    VOKTParasolidNameOwner<char> name(new char[3]{'a', 'b', 0});
    name.reset(name.get());
    ASSERT_NE(name.get(), nullptr);
    EXPECT_STREQ(name.get(), "ab");  // read after a free: AddressSanitizer stops here
}

TEST_F(Owners, ResetWithTheArrayHeldKeepsTheArrayAndItsWrappers) {
    VOKTParasolidListOwner<VOKTParasolidLayer> list(3, NewLayerArray());
    VOKTParasolidLayer** array = list.get();
    list.reset(3, array);
    EXPECT_EQ(list.get(), array);
    EXPECT_EQ(list.size(), 3);
    EXPECT_EQ(standin::LiveObjects().layers, 2);
    EXPECT_EQ(standin::CallCount(kReleaseLayer), 0u);
    int id = -1;
    EXPECT_TRUE(list[2]->GetLayerId(id).IsSuccess());
    // A new count for the same array is taken; the destructor frees all once.
    list.reset(1, array);
    EXPECT_EQ(list.size(), 1);
    list.reset(3, array);
}

// Each out slot frees what the owner holds by itself, for a caller that fills
// only one of the two variables.
TEST_F(Owners, EachListOutSlotAloneFreesWhatTheOwnerHolds) {
    {
        VOKTParasolidListOwner<VOKTParasolidLayer> list(3, NewLayerArray());
        int* count = list.count_out();
        EXPECT_EQ(standin::LiveObjects().layers, 0);
        EXPECT_EQ(list.get(), nullptr);
        EXPECT_EQ(*count, 0);
    }
    {
        VOKTParasolidListOwner<VOKTParasolidLayer> list(3, NewLayerArray());
        VOKTParasolidLayer*** array = list.array_out();
        EXPECT_EQ(standin::LiveObjects().layers, 0);
        EXPECT_EQ(*array, nullptr);
        EXPECT_EQ(list.size(), 0);
    }
    EXPECT_EQ(standin::CallCount(kReleaseLayer), 4u);
}

// size() for each count the constructor takes: the count with an array, 0
// without one, and 0 for a count below 0.
TEST_F(Owners, SizeIsTheCountOnlyWithAnArray) {
    struct Case {
        int count;
        bool array;
        int size;
    };
    const Case cases[] = {{2, true, 2}, {0, true, 0}, {-1, true, 0}, {3, false, 0}, {-1, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "count " << c.count << (c.array ? " with" : " without") << " an array");
        VOKTParasolidListOwner<VOKTParasolidLayer> list(
            c.count, c.array ? new VOKTParasolidLayer*[2]{nullptr, nullptr} : nullptr);
        EXPECT_EQ(list.size(), c.size);
    }
}

}  // namespace

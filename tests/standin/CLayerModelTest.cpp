// The stand-in C layer as a model: the round trips that the library relies
// on, its handle arrays and global lists, its faults and its accounting.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "VOKTopParasolidC.h"
#include "World.h"
#include "support/HostTest.h"

namespace call = standin::call;

namespace {

using standin::Fault;

class CLayerModel : public HostTest {
protected:
    // Errors are part of what these tests look at; the fixture's own check
    // at the end then sees a clean world.
    std::vector<std::string> TakeErrors() {
        std::vector<std::string> errors = standin::Errors();
        standin::Reset();
        return errors;
    }
};

std::string Narrow(void* layer) {
    char* name = nullptr;
    EXPECT_TRUE(VOKTopParasolidC_GetLayerName(layer, name));
    std::string text = name ? name : "(none)";
    VOKTopParasolidC_ReleaseCharData(name);
    return text;
}

std::vector<unsigned short> Wide(void* layer) {
    unsigned short* name = nullptr;
    EXPECT_TRUE(VOKTopParasolidC_GetLayerName(layer, name));
    std::vector<unsigned short> units;
    for (unsigned short* u = name; u && *u; ++u) units.push_back(*u);
    VOKTopParasolidC_ReleaseCharData(name);
    return units;
}

int IdOf(void* layer) {
    int id = -1;
    EXPECT_TRUE(VOKTopParasolidC_GetLayerId(layer, id));
    return id;
}

void* LayerWithId(int id) {
    void* layer = VOKTopParasolidC_CreateLayerObject();
    VOKTopParasolidC_SetLayerId(layer, id);
    return layer;
}

TEST_F(CLayerModel, DefaultLayerHoldsTheDefaults) {
    void* layer = VOKTopParasolidC_CreateLayerObject();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(standin::IsLiveLayer(layer));
    EXPECT_EQ(IdOf(layer), 0);
    EXPECT_EQ(Narrow(layer), "");
    float color[4] = {9, 9, 9, 9};
    EXPECT_TRUE(VOKTopParasolidC_GetLayerColorRGBA(layer, color));
    EXPECT_EQ(std::vector<float>(color, color + 4), (std::vector<float>{0, 0, 0, 1}));
    bool current = true;
    EXPECT_TRUE(VOKTopParasolidC_IsCurrentLayer(layer, current));
    EXPECT_FALSE(current);
    int* entities = reinterpret_cast<int*>(1);
    EXPECT_TRUE(VOKTopParasolidC_GetEntities(layer, entities));
    EXPECT_EQ(entities, nullptr);
    VOKTopParasolidC_ReleaseLayerDataObject(layer);
    EXPECT_FALSE(standin::IsLiveLayer(layer));
    VOKTopParasolidC_ReleaseLayerDataObject(nullptr);
}

TEST_F(CLayerModel, LayerFromValuesKeepsCopiesOfWhatItWasGiven) {
    char name[] = "Top";
    float color[4] = {0.25f, 0.5f, 0.75f, 0.125f};
    int tags[3] = {4, 5, 6};
    void* layer = VOKTopParasolidC_CreateLayerObject(7, name, color, true, 3, tags);
    std::strcpy(name, "Xyz");
    color[0] = 9;
    tags[0] = 99;

    EXPECT_EQ(IdOf(layer), 7);
    EXPECT_EQ(Narrow(layer), "Top");
    float read[4] = {};
    EXPECT_TRUE(VOKTopParasolidC_GetLayerColorRGBA(layer, read));
    EXPECT_EQ(std::vector<float>(read, read + 4), (std::vector<float>{0.25f, 0.5f, 0.75f, 0.125f}));
    bool current = false;
    EXPECT_TRUE(VOKTopParasolidC_IsCurrentLayer(layer, current));
    EXPECT_TRUE(current);
    int count = 0;
    EXPECT_TRUE(VOKTopParasolidC_GetNumberOfEntities(layer, count));
    EXPECT_EQ(count, 3);
    int* entities = nullptr;
    EXPECT_TRUE(VOKTopParasolidC_GetEntities(layer, entities));
    ASSERT_NE(entities, tags);
    EXPECT_EQ(std::vector<int>(entities, entities + 3), (std::vector<int>{4, 5, 6}));
    int* again = nullptr;
    EXPECT_TRUE(VOKTopParasolidC_GetEntities(layer, again));
    EXPECT_EQ(again, entities) << "the layer's own array, not a copy";

    int entity = -1;
    EXPECT_TRUE(VOKTopParasolidC_GetEntityAt(layer, 2, entity));
    EXPECT_EQ(entity, 6);
    for (int outside : {-1, 3}) {
        entity = -1;
        EXPECT_FALSE(VOKTopParasolidC_GetEntityAt(layer, outside, entity)) << outside;
        EXPECT_EQ(entity, -1);
    }
    EXPECT_TRUE(VOKTopParasolidC_AddEntity(layer, 8));
    EXPECT_TRUE(VOKTopParasolidC_GetNumberOfEntities(layer, count));
    EXPECT_EQ(count, 4);
    int replaced[1] = {11};
    EXPECT_TRUE(VOKTopParasolidC_SetEntities(layer, 1, replaced));
    EXPECT_TRUE(VOKTopParasolidC_GetEntityAt(layer, 0, entity));
    EXPECT_EQ(entity, 11);
    EXPECT_TRUE(VOKTopParasolidC_SetEntities(layer, 0, nullptr));
    EXPECT_TRUE(VOKTopParasolidC_GetNumberOfEntities(layer, count));
    EXPECT_EQ(count, 0);
    VOKTopParasolidC_ReleaseLayerDataObject(layer);

    // Null name and colour take the defaults; entities need a count and an array.
    void* bare = VOKTopParasolidC_CreateLayerObject(1, nullptr, nullptr, false, 2, nullptr);
    EXPECT_EQ(Narrow(bare), "");
    EXPECT_TRUE(VOKTopParasolidC_GetLayerColorRGBA(bare, read));
    EXPECT_EQ(read[3], 1.0f);
    EXPECT_TRUE(VOKTopParasolidC_GetNumberOfEntities(bare, count));
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(VOKTopParasolidC_GetLayerColorRGBA(bare, nullptr));
    EXPECT_FALSE(VOKTopParasolidC_SetLayerColorRGBA(bare, nullptr));
    VOKTopParasolidC_ReleaseLayerDataObject(bare);
}

// Each name setter, read back in both widths, for layers and filters alike.
TEST_F(CLayerModel, NamesKeepBothWidthsInStep) {
    const unsigned short wide[] = {0x41, 0x7F, 0x80, 0x20AC, 0x62, 0};
    struct Case {
        bool setWide;
        std::string narrowRead;
        std::vector<unsigned short> wideRead;
    } cases[] = {
        {false, "A\xE9z", {0x41, 0xE9, 0x7A}},
        {true, "A\x7F??b", {0x41, 0x7F, 0x80, 0x20AC, 0x62}},
    };
    for (const Case& c : cases) {
        void* layer = VOKTopParasolidC_CreateLayerObject();
        void* filter = VOKTopParasolidC_CreateLayerFilterObject();
        if (c.setWide) {
            EXPECT_TRUE(VOKTopParasolidC_SetLayerName(layer, wide));
            EXPECT_TRUE(VOKTopParasolidC_SetLayerFilterName(filter, wide));
        } else {
            EXPECT_TRUE(VOKTopParasolidC_SetLayerName(layer, "A\xE9z"));
            EXPECT_TRUE(VOKTopParasolidC_SetLayerFilterName(filter, "A\xE9z"));
        }
        EXPECT_EQ(Narrow(layer), c.narrowRead);
        EXPECT_EQ(Wide(layer), c.wideRead);

        char* narrow = nullptr;
        unsigned short* units = nullptr;
        EXPECT_TRUE(VOKTopParasolidC_GetLayerFilterName(filter, narrow));
        EXPECT_TRUE(VOKTopParasolidC_GetLayerFilterName(filter, units));
        ASSERT_NE(narrow, nullptr);
        ASSERT_NE(units, nullptr);
        EXPECT_EQ(std::string(narrow), c.narrowRead);
        EXPECT_EQ(std::vector<unsigned short>(units, units + c.wideRead.size()), c.wideRead);
        EXPECT_EQ(units[c.wideRead.size()], 0);
        EXPECT_EQ(standin::LiveObjects().strings, 2);
        VOKTopParasolidC_ReleaseCharData(narrow);
        VOKTopParasolidC_ReleaseCharData(units);
        EXPECT_EQ(standin::LiveObjects().strings, 0);

        EXPECT_FALSE(VOKTopParasolidC_SetLayerName(layer, static_cast<const char*>(nullptr)));
        EXPECT_EQ(Wide(layer), c.wideRead) << "a failed set keeps the name";
        VOKTopParasolidC_ReleaseLayerDataObject(layer);
        VOKTopParasolidC_ReleaseLayerFilterObject(filter);
    }
}

TEST_F(CLayerModel, EveryNameGetterHandsOutANewString) {
    void* layer = VOKTopParasolidC_CreateLayerObject();
    char* first = nullptr;
    char* second = nullptr;
    EXPECT_TRUE(VOKTopParasolidC_GetLayerName(layer, first));
    EXPECT_TRUE(VOKTopParasolidC_GetLayerName(layer, second));
    EXPECT_NE(first, second);
    EXPECT_STREQ(first, "");
    std::vector<standin::Call> calls = standin::CallsOf(call::VOKTopParasolidC_GetLayerName);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].words.front(), standin::world::W(layer));
    EXPECT_EQ(calls[0].words.back(), standin::world::W(first)) << "the string handed out is noted";
    VOKTopParasolidC_ReleaseCharData(second);
    VOKTopParasolidC_ReleaseCharData(first);
    VOKTopParasolidC_ReleaseLayerDataObject(layer);
}

TEST_F(CLayerModel, CopyMakesANewObjectAndNeverReleasesTheDestination) {
    void* source = LayerWithId(5);
    void* given = LayerWithId(1);

    void* fromNull = nullptr;
    VOKTopParasolidC_CopyLayerData(fromNull, source);
    ASSERT_NE(fromNull, nullptr);
    EXPECT_NE(fromNull, source);
    EXPECT_EQ(IdOf(fromNull), 5);

    void* variable = given;
    VOKTopParasolidC_CopyLayerData(variable, source);
    EXPECT_NE(variable, given);
    EXPECT_EQ(IdOf(variable), 5);
    EXPECT_TRUE(standin::IsLiveLayer(given));
    EXPECT_EQ(IdOf(given), 1);

    standin::ScriptFault(call::VOKTopParasolidC_CopyLayerData, Fault::CopyInPlace());
    void* inPlace = given;
    VOKTopParasolidC_CopyLayerData(inPlace, source);
    EXPECT_EQ(inPlace, given);
    EXPECT_EQ(IdOf(given), 5);

    standin::ScriptFault(call::VOKTopParasolidC_CopyLayerData, Fault::Null());
    void* nulled = given;
    VOKTopParasolidC_CopyLayerData(nulled, source);
    EXPECT_EQ(nulled, nullptr);
    EXPECT_TRUE(standin::IsLiveLayer(given));

    // Copies are separate: ending the source leaves them usable.
    VOKTopParasolidC_ReleaseLayerDataObject(source);
    EXPECT_EQ(IdOf(fromNull), 5);
    EXPECT_EQ(standin::LiveObjects().layers, 3);
    for (void* layer : {fromNull, variable, given}) VOKTopParasolidC_ReleaseLayerDataObject(layer);
}

TEST_F(CLayerModel, OperatorEqualCopiesDataAndKeepsHandles) {
    void* target = LayerWithId(1);
    void* source = VOKTopParasolidC_CreateLayerObject();
    VOKTopParasolidC_SetLayerName(source, "S");
    VOKTopParasolidC_AddEntity(source, 3);
    VOKTopParasolidC_LayerOperatorEqual(target, source);
    EXPECT_EQ(IdOf(target), 0);
    EXPECT_EQ(Narrow(target), "S");
    VOKTopParasolidC_LayerOperatorEqual(target, target);
    EXPECT_EQ(Narrow(target), "S");
    VOKTopParasolidC_AddEntity(source, 4);
    int count = 0;
    VOKTopParasolidC_GetNumberOfEntities(target, count);
    EXPECT_EQ(count, 1) << "the target has its own entities";

    void* filter = VOKTopParasolidC_CreateLayerFilterObject("F", true, 2, 0, nullptr);
    void* other = VOKTopParasolidC_CreateLayerFilterObject();
    VOKTopParasolidC_AddLayer(filter, source);
    VOKTopParasolidC_LayerFilterOperatorEqual(other, filter);
    int type = 0;
    int layers = 0;
    bool current = false;
    EXPECT_TRUE(VOKTopParasolidC_GetLayerFilterType(other, type));
    EXPECT_TRUE(VOKTopParasolidC_GetNumLayers(other, layers));
    EXPECT_TRUE(VOKTopParasolidC_IsCurrent(other, current));
    EXPECT_EQ(type, 2);
    EXPECT_EQ(layers, 1);
    EXPECT_TRUE(current);
    for (void* f : {filter, other}) VOKTopParasolidC_ReleaseLayerFilterObject(f);
    for (void* l : {target, source}) VOKTopParasolidC_ReleaseLayerDataObject(l);
}

TEST_F(CLayerModel, FilterKeepsItsLayersAfterTheCallersAreReleased) {
    void* layers[2] = {LayerWithId(10), LayerWithId(20)};
    void* filter = VOKTopParasolidC_CreateLayerFilterObject("Pick", false, 17, 2, layers);
    void* added = LayerWithId(30);
    EXPECT_TRUE(VOKTopParasolidC_AddLayer(filter, added));
    for (void* l : {layers[0], layers[1], added}) VOKTopParasolidC_ReleaseLayerDataObject(l);

    int count = 0;
    EXPECT_TRUE(VOKTopParasolidC_GetNumLayers(filter, count));
    EXPECT_EQ(count, 3);
    int type = 0;
    bool all = true;
    EXPECT_TRUE(VOKTopParasolidC_GetLayerFilterType(filter, type));
    EXPECT_EQ(type, 17);
    EXPECT_TRUE(VOKTopParasolidC_IsALLLayerFilter(filter, all));
    EXPECT_FALSE(all);

    void* first = nullptr;
    void* again = nullptr;
    EXPECT_TRUE(VOKTopParasolidC_GetLayerAt(filter, 0, first));
    EXPECT_TRUE(VOKTopParasolidC_GetLayerAt(filter, 0, again));
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, again) << "a new object on every call";
    EXPECT_EQ(IdOf(first), 10);
    VOKTopParasolidC_SetLayerId(first, 99);
    void* third = nullptr;
    EXPECT_TRUE(VOKTopParasolidC_GetLayerAt(filter, 2, third));
    EXPECT_EQ(IdOf(third), 30);
    EXPECT_EQ(IdOf(again), 10) << "handed-out layers are copies";
    void* untouched = reinterpret_cast<void*>(0x10);
    EXPECT_FALSE(VOKTopParasolidC_GetLayerAt(filter, 3, untouched));
    EXPECT_FALSE(VOKTopParasolidC_GetLayerAt(filter, -1, untouched));
    EXPECT_EQ(untouched, reinterpret_cast<void*>(0x10));

    void* replacement[1] = {third};
    EXPECT_TRUE(VOKTopParasolidC_SetLayers(filter, 1, replacement));
    EXPECT_FALSE(VOKTopParasolidC_SetLayers(filter, 1, nullptr));
    for (void* l : {first, again, third}) VOKTopParasolidC_ReleaseLayerDataObject(l);
    EXPECT_TRUE(VOKTopParasolidC_GetNumLayers(filter, count));
    EXPECT_EQ(count, 1) << "a refused replacement keeps the layers";
    EXPECT_TRUE(VOKTopParasolidC_GetLayerAt(filter, 0, third));
    EXPECT_EQ(IdOf(third), 30);
    VOKTopParasolidC_ReleaseLayerDataObject(third);
    EXPECT_TRUE(VOKTopParasolidC_SetLayers(filter, 0, nullptr));
    EXPECT_TRUE(VOKTopParasolidC_GetNumLayers(filter, count));
    EXPECT_EQ(count, 0);
    VOKTopParasolidC_ReleaseLayerFilterObject(filter);
    EXPECT_EQ(TakeErrors().size(), 1u) << "the missing array";
}

TEST_F(CLayerModel, FilterFromValuesReadsOnlyLiveLayers) {
    void* live = LayerWithId(1);
    void* dead = LayerWithId(2);
    VOKTopParasolidC_ReleaseLayerDataObject(dead);
    void* slots[3] = {live, nullptr, dead};
    void* filter = VOKTopParasolidC_CreateLayerFilterObject(nullptr, true, 2, 3, slots);
    ASSERT_NE(filter, nullptr);
    int count = 0;
    bool all = false;
    EXPECT_TRUE(VOKTopParasolidC_GetNumLayers(filter, count));
    EXPECT_TRUE(VOKTopParasolidC_IsALLLayerFilter(filter, all));
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(all);
    EXPECT_EQ(VOKTopParasolidC_CreateLayerFilterObject("x", false, 0, 2, nullptr), nullptr);
    EXPECT_EQ(standin::LiveObjects().filters, 1);
    EXPECT_EQ(TakeErrors().size(), 3u) << "the null slot, the dead slot and the missing array";
}

TEST_F(CLayerModel, HandleArraysAreSlotsOfTheirOwnKind) {
    void** layers = nullptr;
    VOKTParasolidC_CreateLayerObjectArray(3, layers);
    ASSERT_NE(layers, nullptr);
    EXPECT_EQ(layers[0], nullptr);
    EXPECT_EQ(layers[2], nullptr);
    void** empty = nullptr;
    VOKTParasolidC_CreateLayerObjectArray(0, empty);
    ASSERT_NE(empty, nullptr) << "a count of 0 still gets an array";
    EXPECT_EQ(empty[0], nullptr);
    void** none = reinterpret_cast<void**>(0x10);
    VOKTParasolidC_CreateLayerObjectArray(-1, none);
    EXPECT_EQ(none, nullptr);
    void** filters = nullptr;
    VOKTopParasolidC_CreateLayerFilterObjectArray(2, filters);
    ASSERT_NE(filters, nullptr);
    standin::Live live = standin::LiveObjects();
    EXPECT_EQ(live.layerArrays, 2);
    EXPECT_EQ(live.filterArrays, 1);

    // The array alone goes; the handles in it stay alive.
    void* layer = VOKTopParasolidC_CreateLayerObject();
    layers[0] = layer;
    VOKTopParasolidC_ReleaseLayerObjectArray(layers);
    EXPECT_TRUE(standin::IsLiveLayer(layer));
    VOKTopParasolidC_ReleaseLayerDataObject(layer);

    standin::ScriptFault(call::VOKTopParasolidC_CreateLayerFilterObjectArray, Fault::Null());
    void** nulled = nullptr;
    VOKTopParasolidC_CreateLayerFilterObjectArray(2, nulled);
    EXPECT_EQ(nulled, nullptr);

    VOKTopParasolidC_ReleaseLayerFilterObjectArray(empty);  // wrong releaser: refused
    EXPECT_EQ(standin::LiveObjects().layerArrays, 1);
    VOKTopParasolidC_ReleaseLayerObjectArray(empty);
    VOKTopParasolidC_ReleaseLayerFilterObjectArray(filters);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(CLayerModel, GlobalLayerListKeepsCopiesAndHandsOutNewObjects) {
    int count = -1;
    void** read = nullptr;
    EXPECT_TRUE(VOKTopParasolidC_GetParasolidLayers(&count, &read));
    EXPECT_EQ(count, 0);
    EXPECT_EQ(read, nullptr);

    void** array = nullptr;
    VOKTParasolidC_CreateLayerObjectArray(2, array);
    array[0] = LayerWithId(1);
    array[1] = LayerWithId(2);
    void** variable = array;
    EXPECT_TRUE(VOKTopParasolidC_SetParasolidLayer(2, variable));
    EXPECT_EQ(variable, array);
    for (int i = 0; i < 2; ++i) VOKTopParasolidC_ReleaseLayerDataObject(array[i]);
    VOKTopParasolidC_ReleaseLayerObjectArray(array);

    EXPECT_TRUE(VOKTopParasolidC_GetParasolidLayers(&count, &read));
    ASSERT_EQ(count, 2);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(IdOf(read[0]), 1);
    EXPECT_EQ(IdOf(read[1]), 2);
    std::vector<void*> first(read, read + 2);
    EXPECT_EQ(standin::LiveObjects().layers, 2) << "the objects are the caller's; the array is not counted";
    EXPECT_EQ(standin::LiveObjects().layerArrays, 0);

    // A second read gives other objects; the first read's array is ours to free.
    void** second = nullptr;
    EXPECT_TRUE(VOKTopParasolidC_GetParasolidLayers(&count, &second));
    ASSERT_EQ(count, 2);
    EXPECT_NE(second[0], first[0]);
    for (void* l : first) VOKTopParasolidC_ReleaseLayerDataObject(l);
    for (int i = 0; i < 2; ++i) VOKTopParasolidC_ReleaseLayerDataObject(second[i]);

    EXPECT_FALSE(VOKTopParasolidC_GetParasolidLayers(nullptr, &read));
    EXPECT_FALSE(VOKTopParasolidC_GetParasolidLayers(&count, nullptr));

    void** nothing = nullptr;
    EXPECT_TRUE(VOKTopParasolidC_SetParasolidLayer(0, nothing));
    EXPECT_TRUE(VOKTopParasolidC_GetParasolidLayers(&count, &read));
    EXPECT_EQ(count, 0);
}

TEST_F(CLayerModel, GlobalFilterListKeepsCopiesWithTheirLayers) {
    void* layer = LayerWithId(4);
    void* slots[1] = {layer};
    void** array = nullptr;
    VOKTopParasolidC_CreateLayerFilterObjectArray(1, array);
    array[0] = VOKTopParasolidC_CreateLayerFilterObject("G", false, 1, 1, slots);
    EXPECT_TRUE(VOKTopParasolidC_SetParasolidLayerFilters(1, array));
    VOKTopParasolidC_ReleaseLayerFilterObject(array[0]);
    VOKTopParasolidC_ReleaseLayerFilterObjectArray(array);
    VOKTopParasolidC_ReleaseLayerDataObject(layer);

    int count = 0;
    void** read = nullptr;
    EXPECT_TRUE(VOKTopParasolidC_GetParasolidLayerFilters(&count, &read));
    ASSERT_EQ(count, 1);
    EXPECT_TRUE(standin::IsLiveFilter(read[0]));
    void* inner = nullptr;
    EXPECT_TRUE(VOKTopParasolidC_GetLayerAt(read[0], 0, inner));
    EXPECT_EQ(IdOf(inner), 4);
    VOKTopParasolidC_ReleaseLayerDataObject(inner);
    VOKTopParasolidC_ReleaseLayerFilterObject(read[0]);
}

TEST_F(CLayerModel, ListGetterFaults) {
    void* slots[3] = {LayerWithId(1), LayerWithId(2), LayerWithId(3)};
    void** variable = slots;
    ASSERT_TRUE(VOKTopParasolidC_SetParasolidLayer(3, variable));
    for (void* l : slots) VOKTopParasolidC_ReleaseLayerDataObject(l);

    int count = 0;
    void** read = nullptr;
    standin::ScriptFault(call::VOKTopParasolidC_GetParasolidLayers, Fault::NullEntry(1));
    EXPECT_TRUE(VOKTopParasolidC_GetParasolidLayers(&count, &read));
    ASSERT_EQ(count, 3);
    EXPECT_EQ(read[1], nullptr);
    EXPECT_EQ(standin::LiveObjects().layers, 2) << "no object for the null entry";
    EXPECT_EQ(IdOf(read[2]), 3);
    VOKTopParasolidC_ReleaseLayerDataObject(read[0]);
    VOKTopParasolidC_ReleaseLayerDataObject(read[2]);

    read = nullptr;
    count = 0;
    standin::ScriptFault(call::VOKTopParasolidC_GetParasolidLayers, Fault::Null());
    EXPECT_TRUE(VOKTopParasolidC_GetParasolidLayers(&count, &read));
    EXPECT_EQ(count, 3);
    EXPECT_EQ(read, nullptr);

    standin::ScriptFault(call::VOKTopParasolidC_GetParasolidLayers, Fault::FailWriting(5));
    EXPECT_FALSE(VOKTopParasolidC_GetParasolidLayers(&count, &read));
    EXPECT_EQ(count, 5);
    EXPECT_EQ(read, reinterpret_cast<void**>(5));
    EXPECT_EQ(standin::LiveObjects().layers, 0);
}

TEST_F(CLayerModel, FailAndNullFaultsOnGetters) {
    void* layer = LayerWithId(3);
    void* filter = VOKTopParasolidC_CreateLayerFilterObject();
    VOKTopParasolidC_AddLayer(filter, layer);

    standin::ScriptFault(call::VOKTopParasolidC_GetLayerId, Fault::FailWriting(0x2A));
    int id = 0;
    EXPECT_FALSE(VOKTopParasolidC_GetLayerId(layer, id));
    EXPECT_EQ(id, 0x2A);
    standin::ScriptFault(call::VOKTopParasolidC_GetLayerId, Fault::Fail());
    id = 0;
    EXPECT_FALSE(VOKTopParasolidC_GetLayerId(layer, id));
    EXPECT_EQ(id, 0);
    standin::ScriptFault(call::VOKTopParasolidC_GetLayerColorRGBA, Fault::FailWriting(2));
    float color[4] = {};
    EXPECT_FALSE(VOKTopParasolidC_GetLayerColorRGBA(layer, color));
    EXPECT_EQ(std::vector<float>(color, color + 4), (std::vector<float>{2, 2, 2, 2}));
    standin::ScriptFault(call::VOKTopParasolidC_SetLayerId, Fault::Fail());
    EXPECT_FALSE(VOKTopParasolidC_SetLayerId(layer, 8));
    EXPECT_EQ(IdOf(layer), 3) << "a failing call does no work";

    standin::ScriptFault(call::VOKTopParasolidC_GetLayerName_u16, Fault::Null());
    unsigned short* name = nullptr;
    EXPECT_TRUE(VOKTopParasolidC_GetLayerName(layer, name));
    EXPECT_EQ(name, nullptr);
    standin::ScriptFault(call::VOKTopParasolidC_GetLayerAt, Fault::Null());
    void* handed = nullptr;
    EXPECT_TRUE(VOKTopParasolidC_GetLayerAt(filter, 0, handed));
    EXPECT_EQ(handed, nullptr);
    standin::ScriptFault(call::VOKTopParasolidC_CreateLayerObject_values, Fault::Null());
    EXPECT_EQ(VOKTopParasolidC_CreateLayerObject(1, nullptr, nullptr, false, 0, nullptr), nullptr);
    EXPECT_EQ(standin::LiveObjects().total(), 2);

    standin::ScriptFault(call::VOKTopParasolidC_CreateLayerFilterObject, Fault::Throw(4));
    ExpectHostThrow([] { VOKTopParasolidC_CreateLayerFilterObject(); }, 4);
    EXPECT_EQ(standin::LiveObjects().filters, 1);

    VOKTopParasolidC_ReleaseLayerFilterObject(filter);
    VOKTopParasolidC_ReleaseLayerDataObject(layer);
}

TEST_F(CLayerModel, BadReleasesAreRecordedAndFreeNothing) {
    void* layer = VOKTopParasolidC_CreateLayerObject();
    char* narrow = nullptr;
    unsigned short* wide = nullptr;
    VOKTopParasolidC_GetLayerName(layer, narrow);
    VOKTopParasolidC_GetLayerName(layer, wide);

    VOKTopParasolidC_ReleaseCharData(reinterpret_cast<unsigned short*>(narrow));  // wrong width
    VOKTopParasolidC_ReleaseCharData(reinterpret_cast<char*>(wide));              // wrong width
    EXPECT_EQ(standin::LiveObjects().strings, 2);
    EXPECT_STREQ(narrow, "") << "a refused release leaves the string intact";
    VOKTopParasolidC_ReleaseCharData(narrow);
    VOKTopParasolidC_ReleaseCharData(narrow);  // twice
    VOKTopParasolidC_ReleaseCharData(wide);
    char stranger[] = "not ours";
    VOKTopParasolidC_ReleaseCharData(stranger);
    VOKTopParasolidC_ReleaseLayerFilterObject(layer);  // a layer is no filter
    EXPECT_TRUE(standin::IsLiveLayer(layer));
    VOKTopParasolidC_ReleaseLayerDataObject(layer);
    VOKTopParasolidC_ReleaseLayerDataObject(layer);  // twice

    int id = 0;
    EXPECT_FALSE(VOKTopParasolidC_GetLayerId(layer, id)) << "a dead handle";
    EXPECT_FALSE(VOKTopParasolidC_GetLayerId(nullptr, id)) << "a null handle, without an error";
    EXPECT_EQ(standin::LiveObjects().total(), 0);
    EXPECT_EQ(TakeErrors().size(), 7u);
}

// Whatever the allocator would reuse, nothing released comes back as a new
// object before the reset: a second release of the first object is told from
// a release of the second, which stays alive.
TEST_F(CLayerModel, AnObjectMadeAfterAReleasedOneHasAnotherHandle) {
    void* const named = VOKTopParasolidC_CreateLayerObject();
    struct Maker {
        const char* what;
        std::function<void*()> make;
        std::function<void(void*)> release;
    };
    const Maker makers[] = {
        {"layer", [] { return VOKTopParasolidC_CreateLayerObject(); },
         [](void* p) { VOKTopParasolidC_ReleaseLayerDataObject(p); }},
        {"layer filter", [] { return VOKTopParasolidC_CreateLayerFilterObject(); },
         [](void* p) { VOKTopParasolidC_ReleaseLayerFilterObject(p); }},
        {"narrow name",
         [named] {
             char* name = nullptr;
             VOKTopParasolidC_GetLayerName(named, name);
             return static_cast<void*>(name);
         },
         [](void* p) { VOKTopParasolidC_ReleaseCharData(static_cast<char*>(p)); }},
        {"16-bit name",
         [named] {
             unsigned short* name = nullptr;
             VOKTopParasolidC_GetLayerName(named, name);
             return static_cast<void*>(name);
         },
         [](void* p) { VOKTopParasolidC_ReleaseCharData(static_cast<unsigned short*>(p)); }},
        {"layer array",
         [] {
             void** array = nullptr;
             VOKTParasolidC_CreateLayerObjectArray(1, array);
             return static_cast<void*>(array);
         },
         [](void* p) { VOKTopParasolidC_ReleaseLayerObjectArray(static_cast<void**>(p)); }},
        {"layer filter array",
         [] {
             void** array = nullptr;
             VOKTopParasolidC_CreateLayerFilterObjectArray(1, array);
             return static_cast<void*>(array);
         },
         [](void* p) { VOKTopParasolidC_ReleaseLayerFilterObjectArray(static_cast<void**>(p)); }},
    };
    for (const Maker& m : makers) {
        SCOPED_TRACE(m.what);
        void* const first = m.make();
        m.release(first);
        void* const second = m.make();
        ASSERT_NE(second, nullptr);
        EXPECT_NE(second, first);
        m.release(first);
        EXPECT_EQ(standin::LiveObjects().total(), 2) << "the second released in the first's place";
        m.release(second);
        EXPECT_EQ(standin::LiveObjects().total(), 1);
    }
    VOKTopParasolidC_ReleaseLayerDataObject(named);
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_EQ(errors.size(), 6u);
    for (const std::string& e : errors) EXPECT_NE(e.find("released already"), std::string::npos) << e;
}

TEST_F(CLayerModel, ResetFreesWhatCallersStillHold) {
    void* layer = LayerWithId(1);
    void* filter = VOKTopParasolidC_CreateLayerFilterObject();
    char* name = nullptr;
    VOKTopParasolidC_GetLayerFilterName(filter, name);
    void** array = nullptr;
    VOKTParasolidC_CreateLayerObjectArray(1, array);
    array[0] = layer;
    VOKTopParasolidC_SetParasolidLayer(1, array);
    EXPECT_EQ(standin::LiveObjects().total(), 4);

    standin::Reset();
    EXPECT_EQ(standin::LiveObjects().total(), 0);
    EXPECT_TRUE(standin::Errors().empty());
    int count = -1;
    void** read = nullptr;
    EXPECT_TRUE(VOKTopParasolidC_GetParasolidLayers(&count, &read));
    EXPECT_EQ(count, 0) << "the global lists are emptied";
}

TEST_F(CLayerModel, FastModeLeadsHandlesStraightToObjects) {
    standin::SetFastMode(true);
    void* layer = VOKTopParasolidC_CreateLayerObject();
    VOKTopParasolidC_SetLayerId(layer, 6);
    int id = 0;
    bool read = VOKTopParasolidC_GetLayerId(layer, id);
    char* name = nullptr;
    VOKTopParasolidC_GetLayerName(layer, name);
    VOKTopParasolidC_ReleaseCharData(name);
    VOKTopParasolidC_ReleaseLayerDataObject(layer);
    standin::SetFastMode(false);
    EXPECT_TRUE(read);
    EXPECT_EQ(id, 6);
    EXPECT_NE(name, nullptr);
    EXPECT_TRUE(standin::Journal().empty());
}

TEST_F(CLayerModel, VisualizationHandleCarriesTheDocumentsText) {
    namespace world = standin::world;
    void* document = world::NewDocument("Parasolid", "ZEMBMILPart");
    void* handle = nullptr;
    EXPECT_EQ(VOKTCParasolidDocumentVisuData_GetVisualizationData(document, &handle), 0);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(world::VisuPayloadText(handle), "visualization of document 1");
    world::FreeVisuPayload(handle, world::Kind::VisuHandle, call::VOKTopVisuImportResult_Destructor);

    standin::SetVisualizationText(document, "wire frame");
    standin::ScriptFault(call::VOKTCParasolidDocumentVisuData_GetVisualizationData, Fault::Code(0x0100000B));
    handle = nullptr;
    EXPECT_EQ(VOKTCParasolidDocumentVisuData_GetVisualizationData(document, &handle), 0x0100000B);
    EXPECT_EQ(world::VisuPayloadText(handle), "wire frame");
    world::FreeVisuPayload(handle, world::Kind::VisuHandle, call::VOKTopVisuImportResult_Destructor);

    handle = nullptr;
    int stranger = 0;
    EXPECT_EQ(VOKTCParasolidDocumentVisuData_GetVisualizationData(&stranger, &handle), standin::code::UnknownDocument);
    EXPECT_EQ(handle, nullptr);
    standin::ScriptFault(call::VOKTCParasolidDocumentVisuData_GetVisualizationData, Fault::FailWriting(8, 0x01000003));
    EXPECT_EQ(VOKTCParasolidDocumentVisuData_GetVisualizationData(document, &handle), 0x01000003);
    EXPECT_EQ(handle, nullptr) << "no garbage handle";
    standin::ScriptFault(call::VOKTCParasolidDocumentVisuData_GetVisualizationData, Fault::Null());
    EXPECT_EQ(VOKTCParasolidDocumentVisuData_GetVisualizationData(document, &handle), 0);
    EXPECT_EQ(handle, nullptr);
}

}  // namespace

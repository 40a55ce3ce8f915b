// Every layer operation that forwards: the handle and arguments that reach
// the C layer, the answer as a result code, and the caller's out-parameter
// holding what the C layer wrote, after a false answer too.
#include <functional>

#include "VOKTParasolid.h"
#include "VOKTStandin.h"
#include "support/ForwardingTable.h"
#include "support/HostTest.h"

namespace call = standin::call;

namespace {

// What FailWriting leaves in out-parameters: as an int, a bool (true), a
// float, a pointer.
const std::uintptr_t kGarbage = 0x5A5A;

// The caller's variables, set apart from anything the C layer would write.
struct Caller {
    // The start values differ from what a successful call writes for NewLayer's object: 7 for the
    // id, 12 for the entity and 3 for the count. A getter that wrote nothing would therefore be
    // noticed.
    int id = -1;
    int entity = -1;
    int entityCount = -1;
    int* entities = nullptr;
    float color[4] = {-1.0f, -1.0f, -1.0f, -1.0f};
    // Starts false because a successful call and the garbage value both leave true.
    bool current = false;
    // From here on come the setters' inputs, chosen to differ from NewLayer's values so that an
    // edit can be told from the initial state.
    int newEntities[2] = {21, 22};
    float newColor[4] = {0.5f, 0.6f, 0.7f, 0.8f};
    char narrowName[5] = "Roof";
    // Holds one unit above 0x7F and one above 0xFF, then the terminator.
    unsigned short wideName[4] = {0x52, 0xE9, 0x4E2D, 0};
};

using ForwardCase = ::ForwardCase<VOKTParasolidLayer, Caller>;

// Each row gives the C function, the call on the layer, the argument words expected besides the
// handle, a check after success and a check after a false answer that wrote kGarbage. Rows without
// an out-parameter have nullptr for both checks. Expected words for out-parameters are addresses
// of the Caller's own members, so a wrapper passing a temporary and copying back would not match.
// The order of the rows matters to EditsReachTheLayerObject.
const std::vector<ForwardCase> kCases = {
    {call::VOKTopParasolidC_AddEntity, [](VOKTParasolidLayer& l, Caller&) { return l.AddEntity(14); },
     [](Caller&) { return std::vector<std::uintptr_t>{14}; }, nullptr, nullptr},
    {call::VOKTopParasolidC_GetEntities, [](VOKTParasolidLayer& l, Caller& c) { return l.GetEntities(c.entities); },
     [](Caller& c) { return std::vector<std::uintptr_t>{W(&c.entities)}; },
     [](const Caller& c, const standin::Call& call) {
         EXPECT_EQ(W(c.entities), HandedOut(call)) << "the C layer's own tags, not a copy";
         // Three elements are read because NewLayer passes three. The array stays the C layer's,
         // so the test does not free it.
         EXPECT_EQ(std::vector<int>(c.entities, c.entities + 3), (std::vector<int>{11, 12, 13}));
     },
     [](const Caller& c) { EXPECT_EQ(W(c.entities), kGarbage); }},
    {call::VOKTopParasolidC_GetEntityAt, [](VOKTParasolidLayer& l, Caller& c) { return l.GetEntityAt(1, c.entity); },
     [](Caller& c) {
         // Index 1 must give 12 out of 11 12 13, so positions count from 0. The address after it
         // is the caller's variable.
         return std::vector<std::uintptr_t>{1, W(&c.entity)};
     },
     [](const Caller& c, const standin::Call&) { EXPECT_EQ(c.entity, 12); },
     [](const Caller& c) { EXPECT_EQ(c.entity, static_cast<int>(kGarbage)); }},
    {call::VOKTopParasolidC_GetNumberOfEntities,
     [](VOKTParasolidLayer& l, Caller& c) { return l.GetNumberOfEntities(c.entityCount); },
     [](Caller& c) { return std::vector<std::uintptr_t>{W(&c.entityCount)}; },
     [](const Caller& c, const standin::Call&) { EXPECT_EQ(c.entityCount, 3); },
     [](const Caller& c) { EXPECT_EQ(c.entityCount, static_cast<int>(kGarbage)); }},
    {call::VOKTopParasolidC_SetEntities,
     [](VOKTParasolidLayer& l, Caller& c) { return l.SetEntities(2, c.newEntities); },
     [](Caller& c) {
         // The count comes first, then the address of the caller's own array.
         return std::vector<std::uintptr_t>{2, W(c.newEntities)};
     },
     nullptr, nullptr},
    {call::VOKTopParasolidC_GetLayerColorRGBA,
     [](VOKTParasolidLayer& l, Caller& c) { return l.GetLayerColorRGBA(c.color); },
     [](Caller& c) { return std::vector<std::uintptr_t>{W(c.color)}; },
     [](const Caller& c, const standin::Call&) {
         // Exact comparison holds because both sides come from the same float literals and are
         // passed along without arithmetic.
         EXPECT_EQ(std::vector<float>(c.color, c.color + 4), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));
     },
     [](const Caller& c) { EXPECT_EQ(c.color[3], static_cast<float>(kGarbage)); }},
    {call::VOKTopParasolidC_SetLayerColorRGBA,
     [](VOKTParasolidLayer& l, Caller& c) { return l.SetLayerColorRGBA(c.newColor); },
     [](Caller& c) { return std::vector<std::uintptr_t>{W(c.newColor)}; }, nullptr, nullptr},
    {call::VOKTopParasolidC_GetLayerId, [](VOKTParasolidLayer& l, Caller& c) { return l.GetLayerId(c.id); },
     [](Caller& c) { return std::vector<std::uintptr_t>{W(&c.id)}; },
     [](const Caller& c, const standin::Call&) { EXPECT_EQ(c.id, 7); },
     [](const Caller& c) { EXPECT_EQ(c.id, static_cast<int>(kGarbage)); }},
    {call::VOKTopParasolidC_SetLayerId, [](VOKTParasolidLayer& l, Caller&) { return l.SetLayerId(-9); },
     [](Caller&) { return std::vector<std::uintptr_t>{W(-9)}; }, nullptr, nullptr},
    {call::VOKTopParasolidC_SetLayerName,
     [](VOKTParasolidLayer& l, Caller& c) { return l.SetLayerName(static_cast<const char*>(c.narrowName)); },
     [](Caller& c) { return std::vector<std::uintptr_t>{W(c.narrowName)}; }, nullptr, nullptr},
    {call::VOKTopParasolidC_SetLayerName_u16,
     [](VOKTParasolidLayer& l, Caller& c) { return l.SetLayerName(static_cast<const unsigned short*>(c.wideName)); },
     [](Caller& c) { return std::vector<std::uintptr_t>{W(c.wideName)}; }, nullptr, nullptr},
    {call::VOKTopParasolidC_IsCurrentLayer, [](VOKTParasolidLayer& l, Caller& c) { return l.IsCurrent(c.current); },
     [](Caller& c) { return std::vector<std::uintptr_t>{W(&c.current)}; },
     [](const Caller& c, const standin::Call&) { EXPECT_TRUE(c.current); },
     [](const Caller& c) { EXPECT_TRUE(c.current); }},
    {call::VOKTopParasolidC_SetCurrent, [](VOKTParasolidLayer& l, Caller&) { return l.SetCurrent(false); },
     [](Caller&) { return std::vector<std::uintptr_t>{0}; }, nullptr, nullptr},
};

class LayerForwarding : public HostTest {
protected:
    // id 7, colour 0.1 0.2 0.3 0.4, current, entities 11 12 13.
    static VOKTParasolidLayer* NewLayer() {
        // These arrays are gone when the function returns, yet the table's getters read 11 12 13
        // and the colour afterwards. The layer object must therefore hold copies, not these
        // addresses. Whoever calls this owns the returned layer.
        char name[] = "Walls";
        float color[4] = {0.1f, 0.2f, 0.3f, 0.4f};
        int entities[3] = {11, 12, 13};
        return new VOKTParasolidLayer(7, name, color, true, 3, entities);
    }
};

TEST_F(LayerForwarding, EachOperationForwardsHandleArgumentsAndAnswer) {
    // The create function named here has to match the constructor NewLayer uses, which is the one
    // taking values. kGarbage is passed in so that the value written on a false answer is the one
    // the rows check for.
    ExpectEachForwards<VOKTParasolidLayer, Caller>(kCases, call::VOKTopParasolidC_CreateLayerObject_values, &NewLayer,
                                                   kGarbage);
}

// The setters' values reach the layer object: read back through the getters.
TEST_F(LayerForwarding, EditsReachTheLayerObject) {
    std::unique_ptr<VOKTParasolidLayer> layer(NewLayer());
    Caller caller;
    // AddEntity's row stands before SetEntities' row, so 11 12 13 first gains 14 and is then
    // replaced by 21 22, which leaves 2 entities. In the opposite order 14 would be added to 21 22
    // and the count would be 3.
    RunEdits(kCases, *layer, caller);
    // None of these start values is an expected result, and `current` starts true because the edit
    // sets false. A getter that left its variable alone would fail the checks below.
    int id = 0, count = 0, first = 0;
    bool current = true;
    float color[4] = {};
    EXPECT_EQ(layer->GetLayerId(id).GetCode(), ResultSuccess);
    EXPECT_EQ(layer->GetNumberOfEntities(count).GetCode(), ResultSuccess);
    EXPECT_EQ(layer->GetEntityAt(0, first).GetCode(), ResultSuccess);
    EXPECT_EQ(layer->IsCurrent(current).GetCode(), ResultSuccess);
    EXPECT_EQ(layer->GetLayerColorRGBA(color).GetCode(), ResultSuccess);
    EXPECT_EQ(id, -9);
    EXPECT_EQ(count, 2) << "the added 14 replaced by 21 22";
    EXPECT_EQ(first, 21);
    EXPECT_FALSE(current);
    // The third component of newColor; NewLayer's own would have been 0.3.
    EXPECT_EQ(color[2], 0.7f);
}

TEST_F(LayerForwarding, HostExceptionsPassUnchanged) {
    std::unique_ptr<VOKTParasolidLayer> layer(NewLayer());
    // Scripted on the getter after the layer has been built, so construction is not affected.
    standin::ScriptFault(call::VOKTopParasolidC_GetLayerId, standin::Fault::Throw(43));
    int id = -1;
    // The number ties the exception to the scripted one: 43 has to arrive, not just some
    // exception.
    ExpectHostThrow([&] { (void)layer->GetLayerId(id); }, 43);
    // The throw came before anything was written, and the wrapper must not touch the caller's
    // variable on its way out.
    EXPECT_EQ(id, -1);
}

}  // namespace

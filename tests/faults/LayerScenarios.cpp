// Every operation of VOKTParasolidLayer, on a layer built before the
// operation runs.
#include <optional>

#include "ScenarioKit.h"
#include "VOKTopParasolidC.h"

namespace call = standin::call;

namespace sweep {
namespace {

// A layer with an id, a name, a colour, the current flag and three entities.
struct Fixture {
    // The three arrays come before the layer because its constructor is given their addresses, and
    // members are initialised in the order they are declared. The name's size of 6 is five letters
    // and the terminator. The colour values have exact float forms, so the colour scenario can
    // compare them with ==.
    char name[6] = "Walls";
    float color[4] = {0.25f, 0.5f, 0.75f, 1.0f};
    int entities[3] = {11, 12, 13};
    VOKTParasolidLayer layer{7, name, color, true, 3, entities};
};

// Holds the surrogate pair 0xD83D 0xDE00 and the units 0x7F and 0x80 on either side of the end of
// ASCII, where a narrowing conversion would show. There is no terminating zero; the scenario that
// sets the name appends it to a copy.
const std::vector<unsigned short> kWideName = {0x57, 0xE9, 0xD83D, 0xDE00, 0x7F, 0x80};

// The setters here need nothing but the layer, so the wrapping lambda picks it out of the fixture.
// It captures call by value, because the scenario outlives this function's parameters.
Scenario Setter(const char* name, standin::CallName function, std::function<VOKTResult(VOKTParasolidLayer&)> call) {
    return SetterScenario<Fixture>("layer", name, function, [call](Fixture& f) { return call(f.layer); });
}

// T has to be named by the caller, as a lambda gives nothing to deduce it from. &Fixture::layer
// points the shared scenario at the object to query.
template <class T>
Scenario Getter(const char* name, standin::CallName function, T before, T garbage, T value,
                std::function<VOKTResult(const VOKTParasolidLayer&, T&)> call) {
    return GetterScenario("layer", name, function, before, garbage, value, &Fixture::layer, call);
}

// What AddSharedLifecycle needs to run its scenarios on layers: the wrapper and fixture types, the
// labels used in reports, and the C functions for creating and copying.
struct LayerLifecycleKind {
    using Wrapper = VOKTParasolidLayer;
    using Fixture = sweep::Fixture;
    static constexpr const char* family = "layer";
    static constexpr const char* what = "layer";
    static constexpr const char* copyName = "CopyLayerData";
    static constexpr standin::CallName create = call::VOKTopParasolidC_CreateLayerObject;
    static constexpr standin::CallName copy = call::VOKTopParasolidC_CopyLayerData;
    static Wrapper& Subject(Fixture& f) { return f.layer; }
    static void* Create() { return VOKTopParasolidC_CreateLayerObject(); }
    // Without the leading :: the name would resolve to this member and recurse forever.
    static void Init(Wrapper& layer) { ::Init(layer); }
    static void Copy(Wrapper& target, const Wrapper& source) { CopyLayerData(target, source); }
};

std::vector<Scenario> Lifecycle() {
    std::vector<Scenario> all;
    AddSharedLifecycle<LayerLifecycleKind>(all);
    all.push_back({"layer", "constructor from values", [](Run& run) {
                       Fixture f;
                       std::optional<VOKTParasolidLayer> layer;
                       run.Op([&] { layer.emplace(3, f.name, f.color, false, 3, f.entities); });
                       CheckNewWrapper(run, layer, call::VOKTopParasolidC_CreateLayerObject_values, 6);
                   }});
    all.push_back({"layer", "destructor", [](Run& run) {
                       Fixture f;
                       // A copy is deleted rather than the fixture's own layer, which is destroyed
                       // when the lambda ends. That later release falls outside Op and is not part
                       // of the operation.
                       VOKTParasolidLayer* layer = new VOKTParasolidLayer(f.layer);
                       run.Op([&] { delete layer; });
                   },
                   {standin::call::VOKTopParasolidC_ReleaseLayerDataObject}});
    all.push_back({"layer",
                   "destructor of a layer without an object",
                   [](Run& run) {
                       // The null answer leaves the layer without an object, and the script is
                       // gone again before the delete. Unlike the matching filter scenario, this
                       // one does not require that the C layer stays uncalled, and it names the
                       // release function just as the plain destructor scenario does.
                       standin::ScriptFault(call::VOKTopParasolidC_CreateLayerObject, standin::Fault::Null());
                       VOKTParasolidLayer* layer = new VOKTParasolidLayer();
                       standin::ClearScripts();
                       run.Op([&] { delete layer; });
                   },
                   {standin::call::VOKTopParasolidC_ReleaseLayerDataObject}});
    // The private Init from values, on a layer that holds an object.
    all.push_back({"layer", "Init from values on a layer with an object", [](Run& run) {
                       Fixture f;
                       void* const held = f.layer.GetData();
                       // A count of 2 with an array of three is in order: the count, not the
                       // array's size, says how many entities are passed.
                       run.Op([&] { Init(f.layer, 1, f.name, f.color, false, 2, f.entities); });
                       const std::uintptr_t made = HandedOutBy(run, call::VOKTopParasolidC_CreateLayerObject_values, 6);
                       // If no object was handed out, made is 0 and the layer must have kept the
                       // one it held. Otherwise the new handle must be in its place.
                       run.ExpectEq(W(f.layer.GetData()), made != 0 ? made : W(held), "the handle held");
                   }});
    return all;
}

std::vector<Scenario> Forwarding() {
    std::vector<Scenario> all;
    all.push_back(
        Setter("AddEntity", call::VOKTopParasolidC_AddEntity, [](VOKTParasolidLayer& l) { return l.AddEntity(14); }));
    all.push_back(Setter("SetEntities", call::VOKTopParasolidC_SetEntities, [](VOKTParasolidLayer& l) {
        // The array is local to the lambda and is gone when the setter returns, so the entities
        // must be taken over during the call.
        int entities[2] = {21, 22};
        return l.SetEntities(2, entities);
    }));
    all.push_back(Setter("SetLayerColorRGBA", call::VOKTopParasolidC_SetLayerColorRGBA, [](VOKTParasolidLayer& l) {
        float color[4] = {1.0f, 0.0f, 0.0f, 0.5f};
        return l.SetLayerColorRGBA(color);
    }));
    all.push_back(
        Setter("SetLayerId", call::VOKTopParasolidC_SetLayerId, [](VOKTParasolidLayer& l) { return l.SetLayerId(9); }));
    all.push_back(Setter("SetLayerName narrow", call::VOKTopParasolidC_SetLayerName,
                         [](VOKTParasolidLayer& l) { return l.SetLayerName("Doors"); }));
    all.push_back(Setter("SetLayerName 16-bit", call::VOKTopParasolidC_SetLayerName_u16, [](VOKTParasolidLayer& l) {
        // The temporary vector lasts until the call has returned, and its last element ends the
        // string.
        return l.SetLayerName(std::vector<unsigned short>{0x44, 0x2603, 0}.data());
    }));
    all.push_back(Setter("SetCurrent", call::VOKTopParasolidC_SetCurrent,
                         [](VOKTParasolidLayer& l) { return l.SetCurrent(false); }));

    all.push_back(Getter<int>("GetLayerId", call::VOKTopParasolidC_GetLayerId, kSentinel, int(kGarbage), 7,
                              [](const VOKTParasolidLayer& l, int& id) { return l.GetLayerId(id); }));
    all.push_back(Getter<int>("GetNumberOfEntities", call::VOKTopParasolidC_GetNumberOfEntities, kSentinel,
                              int(kGarbage), 3,
                              [](const VOKTParasolidLayer& l, int& n) { return l.GetNumberOfEntities(n); }));
    // Index 1 gives the second of 11, 12 and 13, so the expected 12 also pins down that counting
    // starts at 0.
    all.push_back(Getter<int>("GetEntityAt", call::VOKTopParasolidC_GetEntityAt, kSentinel, int(kGarbage), 12,
                              [](const VOKTParasolidLayer& l, int& e) { return l.GetEntityAt(1, e); }));
    // The layer is current: false left in place tells a variable untouched
    // from one written with the garbage (any non-zero reads as true).
    all.push_back(Getter<bool>("IsCurrent", call::VOKTopParasolidC_IsCurrentLayer, false, true, true,
                               [](const VOKTParasolidLayer& l, bool& c) { return l.IsCurrent(c); }));

    all.push_back({"layer", "GetEntities", [](Run& run) {
                       Fixture f;
                       constexpr standin::CallName function = call::VOKTopParasolidC_GetEntities;
                       int* const before = SentinelPointer<int>();
                       int* entities = before;
                       VOKTResult result(kUnset);
                       if (!run.Op([&] { result = f.layer.GetEntities(entities); })) {
                           run.Expect(entities == before, "the pointer written before a throw");
                           return;
                       }
                       run.ExpectCode(result, Forwarded(run, function), "result");
                       // No copy: the caller's pointer is the C layer's own.
                       const std::uintptr_t own = HandedOutBy(run, function, 2);
                       // Three outcomes are possible: the pointer still has its marker when
                       // nothing was written, holds the garbage when that was written, or is the
                       // address the C layer handed out. There is no delete afterwards, since the
                       // array still belongs to the C layer.
                       run.ExpectEq(W(entities), WrittenBy(run, function, W(before), kGarbage, own),
                                    "the entities pointer");
                   }});
    all.push_back({"layer", "GetLayerColorRGBA", [](Run& run) {
                       Fixture f;
                       constexpr standin::CallName function = call::VOKTopParasolidC_GetLayerColorRGBA;
                       // -1 occurs in none of the fixture's components, so a component that was
                       // not written stands out from every correct one.
                       float color[4] = {-1.0f, -1.0f, -1.0f, -1.0f};
                       VOKTResult result(kUnset);
                       if (!run.Op([&] { result = f.layer.GetLayerColorRGBA(color); })) return;
                       run.ExpectCode(result, Forwarded(run, function), "result");
                       for (int i = 0; i < 4; ++i) {
                           // Worked out per component: for i = 2 it is -1 if nothing was written,
                           // the garbage as a float if that was written, and 0.75 after a good
                           // answer.
                           const float expected =
                               WrittenBy(run, function, -1.0f, static_cast<float>(kGarbage), f.color[i]);
                           run.Expect(color[i] == expected, "colour component " + std::to_string(i));
                       }
                   }});
    return all;
}

std::vector<Scenario> Names() {
    std::vector<Scenario> all;
    all.push_back({"layer", "GetLayerName narrow", [](Run& run) {
                       Fixture f;
                       char* const before = SentinelPointer<char>();
                       char* name = before;
                       VOKTResult result(kUnset);
                       if (!run.Op([&] { result = f.layer.GetLayerName(name); })) {
                           run.Expect(name == before, "the name pointer written before a throw");
                           return;
                       }
                       CheckNameHandOver(run, result, name, before, call::VOKTopParasolidC_GetLayerName,
                                         call::VOKTopParasolidC_ReleaseCharData,
                                         std::vector<char>{'W', 'a', 'l', 'l', 's'});
                   }});
    all.push_back({"layer", "GetLayerName 16-bit", [](Run& run) {
                       Fixture f;
                       // The copy takes the terminator that the setter needs, while kWideName
                       // stays as the expected text without one.
                       std::vector<unsigned short> set = kWideName;
                       set.push_back(0);
                       (void)f.layer.SetLayerName(set.data());
                       unsigned short* const before = SentinelPointer<unsigned short>();
                       unsigned short* name = before;
                       VOKTResult result(kUnset);
                       if (!run.Op([&] { result = f.layer.GetLayerName(name); })) {
                           run.Expect(name == before, "the name pointer written before a throw");
                           return;
                       }
                       CheckNameHandOver(run, result, name, before, call::VOKTopParasolidC_GetLayerName_u16,
                                         call::VOKTopParasolidC_ReleaseCharData_u16, kWideName);
                   }});
    // An empty name goes through the same hand-over check as any other, with an expected text of
    // no characters. The sentinel shows whether the caller's pointer was written at all.
    all.push_back({"layer", "GetLayerName of an empty name", [](Run& run) {
                       Fixture f;
                       (void)f.layer.SetLayerName("");
                       char* const before = SentinelPointer<char>();
                       char* name = before;
                       VOKTResult result(kUnset);
                       if (!run.Op([&] { result = f.layer.GetLayerName(name); })) return;
                       CheckNameHandOver(run, result, name, before, call::VOKTopParasolidC_GetLayerName,
                                         call::VOKTopParasolidC_ReleaseCharData, std::vector<char>{});
                   }});
    return all;
}

}  // namespace

// Gathers the groups in a fixed order, lifecycle first. The elements are moved, not copied, which
// is fine because the vectors they come from are temporaries that end with each loop.
std::vector<Scenario> LayerScenarios() {
    std::vector<Scenario> all = Lifecycle();
    for (Scenario& s : Forwarding()) all.push_back(std::move(s));
    for (Scenario& s : Names()) all.push_back(std::move(s));
    return all;
}

}  // namespace sweep

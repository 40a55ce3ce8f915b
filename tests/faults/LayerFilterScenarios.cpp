// Every operation of VOKTParasolidLayerFilter, on a filter built before the
// operation runs.
#include <optional>

#include "ScenarioKit.h"
#include "VOKTopParasolidC.h"

namespace call = standin::call;

namespace sweep {
namespace {

// A current filter of the ALL type, named "Visible", with two layers.
struct Fixture {
    // The order of the members matters: they are initialised from top to bottom, and the filter's
    // constructor reads the array, which points at both layers. Destruction runs the other way, so
    // the filter goes before the layers it was given.
    VOKTParasolidLayer first{1, nullptr, nullptr, false, 0, nullptr};
    VOKTParasolidLayer second{2, nullptr, nullptr, false, 0, nullptr};
    VOKTParasolidLayer* layers[2] = {&first, &second};
    VOKTParasolidLayerFilter filter{"Visible", true, VOKTParasolidLayerFilterType_All, 2, layers};
};

// Mixes a plain letter, units above 0x7F and above 0xFF, and the surrogate pair 0xD834 0xDD1E, so
// a conversion that narrows or splits units changes the name. It has no terminating zero: whoever
// passes it to the library must append one.
const std::vector<unsigned short> kWideName = {0x56, 0x131, 0xD834, 0xDD1E, 0x80};

// The call gets the whole fixture and not just the filter, because AddLayer also needs one of the
// fixture's layers.
Scenario Setter(const char* name, standin::CallName function, std::function<VOKTResult(Fixture&)> call) {
    return SetterScenario<Fixture>("layer filter", name, function, call);
}

// Callers name T outright, as in Getter<int>, since it can't be deduced from a lambda passed as a
// std::function. The member pointer &Fixture::filter tells the shared scenario which object to
// query. The three values are what the variable holds before the call, what a garbage answer puts
// there and what a good answer gives.
template <class T>
Scenario Getter(const char* name, standin::CallName function, T before, T garbage, T value,
                std::function<VOKTResult(const VOKTParasolidLayerFilter&, T&)> call) {
    return GetterScenario("layer filter", name, function, before, garbage, value, &Fixture::filter, call);
}

// A filter from values makes its filter object only from a handle array
// that holds every layer: without one (for a positive count) the C layer
// is not asked.
void CheckFromValues(Run& run, int count) {
    // With a count of 0 there are no slots to fill, so a null array is no reason to hold back the
    // create call and nothing is checked. With 2 layers and a null array, a create call in the
    // journal is a finding.
    if (count > 0 && run.Nulls(call::VOKTParasolidC_CreateLayerObjectArray))
        run.Expect(!Called(run, call::VOKTopParasolidC_CreateLayerFilterObject_values), "created from unwritten slots");
}

// Describes the filter to AddSharedLifecycle, which takes its types, labels, C functions and
// operations from here. LayerLifecycleKind offers the same members for layers, so a member that
// the shared template comes to need must be added to both.
struct FilterLifecycleKind {
    using Wrapper = VOKTParasolidLayerFilter;
    using Fixture = sweep::Fixture;
    static constexpr const char* family = "layer filter";
    static constexpr const char* what = "filter";
    static constexpr const char* copyName = "CopyLayerFilterData";
    static constexpr standin::CallName create = call::VOKTopParasolidC_CreateLayerFilterObject;
    static constexpr standin::CallName copy = call::VOKTopParasolidC_CopyLayerFilterData;
    static Wrapper& Subject(Fixture& f) { return f.filter; }
    static void* Create() { return VOKTopParasolidC_CreateLayerFilterObject(); }
    // The leading :: is needed: inside this struct a plain Init would find this very function,
    // which takes the same argument, and call itself without end.
    static void Init(Wrapper& filter) { ::Init(filter); }
    static void Copy(Wrapper& target, const Wrapper& source) { CopyLayerFilterData(target, source); }
};

std::vector<Scenario> Lifecycle() {
    std::vector<Scenario> all;
    AddSharedLifecycle<FilterLifecycleKind>(all);
    all.push_back({"layer filter", "constructor from values", [](Run& run) {
                       Fixture f;
                       // The optional lets the constructor run inside Op, after the fixture is
                       // built, and stays empty if the constructor throws. CheckNewWrapper is
                       // given the optional itself, so it can tell the two outcomes apart.
                       std::optional<VOKTParasolidLayerFilter> filter;
                       run.Op([&] { filter.emplace("Hidden", false, VOKTParasolidLayerFilterType_Layers, 2, f.layers); });
                       CheckNewWrapper(run, filter, call::VOKTopParasolidC_CreateLayerFilterObject_values, 5);
                       CheckFromValues(run, 2);
                   }});
    all.push_back({"layer filter", "constructor from values without layers", [](Run& run) {
                       std::optional<VOKTParasolidLayerFilter> filter;
                       // A null array is allowed here because the count is 0. CheckFromValues is
                       // not called, as it checks nothing for that count.
                       run.Op([&] { filter.emplace("Empty", false, VOKTParasolidLayerFilterType_Layers, 0, nullptr); });
                       CheckNewWrapper(run, filter, call::VOKTopParasolidC_CreateLayerFilterObject_values, 5);
                   }});
    all.push_back({"layer filter", "destructor", [](Run& run) {
                       VOKTParasolidLayerFilter* filter = new VOKTParasolidLayerFilter();
                       run.Op([&] { delete filter; });
                   },
                   {standin::call::VOKTopParasolidC_ReleaseLayerFilterObject}});
    all.push_back({"layer filter", "destructor of a filter without an object", [](Run& run) {
                       // The scripted null leaves the new filter without an object. The script is
                       // cleared before Op, so it covers the constructor alone and the delete runs
                       // without it.
                       standin::ScriptFault(call::VOKTopParasolidC_CreateLayerFilterObject, standin::Fault::Null());
                       VOKTParasolidLayerFilter* filter = new VOKTParasolidLayerFilter();
                       standin::ClearScripts();
                       run.Op([&] { delete filter; });
                       run.Expect(run.OpCalls().empty(), "a release call for a filter without an object");
                   }});
    // The private Init from values, on a filter that holds an object.
    all.push_back({"layer filter", "Init from values on a filter with an object", [](Run& run) {
                       Fixture f;
                       // Read before the operation, because afterwards the filter may hold another
                       // handle and there would be nothing to compare with.
                       void* const held = f.filter.GetData();
                       run.Op([&] { Init(f.filter, "Again", false, VOKTParasolidLayerFilterType_Visible, 2, f.layers); });
                       const std::uintptr_t made =
                           HandedOutBy(run, call::VOKTopParasolidC_CreateLayerFilterObject_values, 5);
                       // A create call that handed out an object must have replaced the handle.
                       // When made is 0 nothing was handed out, and the filter must still hold its
                       // earlier object rather than null.
                       run.ExpectEq(W(f.filter.GetData()), made != 0 ? made : W(held), "the handle held");
                       CheckFromValues(run, 2);
                   }});
    return all;
}

std::vector<Scenario> Forwarding() {
    std::vector<Scenario> all;
    // The layer added is one the filter was built with, so this call adds a layer that was already
    // passed in.
    all.push_back(
        Setter("AddLayer", call::VOKTopParasolidC_AddLayer, [](Fixture& f) { return f.filter.AddLayer(&f.first); }));
    all.push_back({"layer filter", "AddLayer with no layer", [](Run& run) {
                       Fixture f;
                       // Starts at a marker, so a result that the operation did not assign can be
                       // told from a real answer.
                       VOKTResult result(kUnset);
                       run.Op([&] { result = f.filter.AddLayer(nullptr); });
                       run.ExpectCode(result, ResultFailure, "result");
                       // Building the fixture calls the C layer as well, but outside Op, so
                       // OpCalls can be required to be empty: the wrapper must turn down the null
                       // layer by itself.
                       run.Expect(run.OpCalls().empty(), "the C layer was called");
                   }});
    all.push_back(Setter("SetCurrent", call::VOKTopParasolidC_LayerFilterSetCurrent,
                         [](Fixture& f) { return f.filter.SetCurrent(false); }));
    all.push_back(Setter("SetLayerFilterName narrow", call::VOKTopParasolidC_SetLayerFilterName,
                         [](Fixture& f) { return f.filter.SetLayerFilterName("Shown"); }));
    all.push_back(Setter("SetLayerFilterName 16-bit", call::VOKTopParasolidC_SetLayerFilterName_u16, [](Fixture& f) {
        // The temporary vector lives until the end of the full expression, so its data is still
        // valid while the setter runs. The closing 0 is needed because no length is passed.
        return f.filter.SetLayerFilterName(std::vector<unsigned short>{0x53, 0x2603, 0}.data());
    }));
    all.push_back(Setter("SetLayerFilterType", call::VOKTopParasolidC_SetLayerFilterType,
                         [](Fixture& f) { return f.filter.SetLayerFilterType(VOKTParasolidLayerFilterType_Visible); }));
    // A layer array that holds every layer goes to the C layer, and only then.
    struct Layers {
        const char* name;
        int count;
        bool array;
    };
    // Each lambda captures c by value, since the scenarios run after this loop has ended and a
    // reference would dangle.
    for (Layers c : {Layers{"SetLayers", 2, true}, Layers{"SetLayers with none", 0, false}}) {
        all.push_back({"layer filter", c.name, [c](Run& run) {
                           Fixture f;
                           VOKTResult result(kUnset);
                           // Op answers false when the operation threw. The result was then not
                           // assigned, so the checks below would compare a meaningless code.
                           if (!run.Op([&] { result = f.filter.SetLayers(c.count, c.array ? f.layers : nullptr); }))
                               return;
                           // For 2 layers a null handle array makes slots false: the C layer must
                           // not be called and the result is ResultFailure. For a count of 0 slots
                           // is true whatever that array did, so the call must go through and its
                           // answer must come back.
                           const bool slots = !(c.count > 0 && run.Nulls(call::VOKTParasolidC_CreateLayerObjectArray));
                           run.Expect(Called(run, call::VOKTopParasolidC_SetLayers) == slots,
                                      "the C layer asked with no slots, or not asked with them");
                           run.ExpectCode(result,
                                          slots ? Forwarded(run, call::VOKTopParasolidC_SetLayers) : ResultFailure,
                                          "result");
                       }});
    }

    // 2 is the number of layers in the fixture's array, so a change there must be carried over to
    // this value.
    all.push_back(Getter<int>("GetNumLayers", call::VOKTopParasolidC_GetNumLayers, kSentinel, int(kGarbage), 2,
                              [](const VOKTParasolidLayerFilter& l, int& n) { return l.GetNumLayers(n); }));
    all.push_back(Getter<bool>("IsALLLayerFilter", call::VOKTopParasolidC_IsALLLayerFilter, false, true, true,
                               [](const VOKTParasolidLayerFilter& l, bool& a) { return l.IsALLLayerFilter(a); }));
    all.push_back(Getter<bool>("IsCurrent", call::VOKTopParasolidC_IsCurrent, false, true, true,
                               [](const VOKTParasolidLayerFilter& l, bool& c) { return l.IsCurrent(c); }));
    // The type crosses through a local that starts at 0, so a failure that
    // writes nothing still writes 0 into the caller's variable.
    all.push_back({"layer filter", "GetLayerFilterType", [](Run& run) {
                       Fixture f;
                       constexpr standin::CallName function = call::VOKTopParasolidC_GetLayerFilterType;
                       // Not 0, so that an untouched variable differs from one that got the
                       // wrapper's starting value. After a throw the type must still be 77; after
                       // a failure that writes nothing it must be 0, which is why WrittenBy below
                       // is given 0 and not before.
                       const auto before = static_cast<VOKTParasolidLayerFilterType>(77);
                       VOKTParasolidLayerFilterType type = before;
                       VOKTResult result(kUnset);
                       if (!run.Op([&] { result = f.filter.GetLayerFilterType(type); })) {
                           run.Expect(type == before, "the type written before a throw");
                           return;
                       }
                       run.ExpectCode(result, Forwarded(run, function), "result");
                       run.ExpectEq(static_cast<int>(type),
                                    WrittenBy(run, function, 0, int(kGarbage), int(VOKTParasolidLayerFilterType_All)),
                                    "the type");
                   }});
    return all;
}

std::vector<Scenario> LayersOut() {
    std::vector<Scenario> all;
    // The layer handed out is the caller's only inside a new layer; without
    // memory for that layer the answer is ResultFailure, and a new layer
    // holds the handed-out object, or a fresh one of its own when the C layer
    // handed out none.
    all.push_back({"layer filter", "GetLayerAt", [](Run& run) {
                       Fixture f;
                       VOKTParasolidLayer* const before = SentinelPointer<VOKTParasolidLayer>();
                       VOKTParasolidLayer* layer = before;
                       VOKTResult result(kUnset);
                       if (!run.Op([&] { result = f.filter.GetLayerAt(1, layer); })) {
                           run.Expect(layer == before, "the layer pointer written before a throw");
                           return;
                       }
                       const bool answered = !run.Fails(call::VOKTopParasolidC_GetLayerAt);
                       // Both halves are needed: the C layer may answer well while the memory for
                       // the new layer is refused, and that must still come back as ResultFailure
                       // with the caller's pointer untouched.
                       const bool success = answered && !run.AnyAllocationFailed();
                       run.ExpectCode(result, success ? ResultSuccess : ResultFailure, "result");
                       if (!success) {
                           run.Expect(layer == before, "the layer pointer written on failure");
                           return;
                       }
                       run.Expect(layer != before && layer != nullptr, "no new layer");
                       // Ends the scenario after the finding above, since the lines below read
                       // through the pointer and delete it, which a sentinel or null would not
                       // survive.
                       if (layer == before || layer == nullptr) return;
                       const std::uintptr_t handed = HandedOutBy(run, call::VOKTopParasolidC_GetLayerAt, 3);
                       const std::uintptr_t fresh = HandedOutBy(run, call::VOKTopParasolidC_CreateLayerObject, 0);
                       // If the C layer handed out an object, the new layer must hold exactly that
                       // one. Only when handed is 0 is the handle compared with the one from
                       // CreateLayerObject.
                       run.ExpectEq(W(layer->GetData()), handed != 0 ? handed : fresh, "the new layer's handle");
                       // The caller owns the new layer, so without this delete each successful run
                       // would leak it together with its handle.
                       delete layer;
                   }});
    return all;
}

std::vector<Scenario> Names() {
    std::vector<Scenario> all;
    all.push_back({"layer filter", "GetLayerFilterName narrow", [](Run& run) {
                       Fixture f;
                       char* const before = SentinelPointer<char>();
                       char* name = before;
                       VOKTResult result(kUnset);
                       if (!run.Op([&] { result = f.filter.GetLayerFilterName(name); })) {
                           run.Expect(name == before, "the name pointer written before a throw");
                           return;
                       }
                       // The expected letters are those of the fixture's name without a
                       // terminator. The release function passed along must fit the character
                       // width: the 16-bit scenario names the _u16 one.
                       CheckNameHandOver(run, result, name, before, call::VOKTopParasolidC_GetLayerFilterName,
                                         call::VOKTopParasolidC_ReleaseCharData,
                                         std::vector<char>{'V', 'i', 's', 'i', 'b', 'l', 'e'});
                   }});
    all.push_back({"layer filter", "GetLayerFilterName 16-bit", [](Run& run) {
                       Fixture f;
                       // The name is set before Op, so only the reading is the operation under
                       // test. The zero goes on a copy, because kWideName itself serves below as
                       // the expected text, which has none.
                       std::vector<unsigned short> set = kWideName;
                       set.push_back(0);
                       (void)f.filter.SetLayerFilterName(set.data());
                       unsigned short* const before = SentinelPointer<unsigned short>();
                       unsigned short* name = before;
                       VOKTResult result(kUnset);
                       if (!run.Op([&] { result = f.filter.GetLayerFilterName(name); })) {
                           run.Expect(name == before, "the name pointer written before a throw");
                           return;
                       }
                       CheckNameHandOver(run, result, name, before, call::VOKTopParasolidC_GetLayerFilterName_u16,
                                         call::VOKTopParasolidC_ReleaseCharData_u16, kWideName);
                   }});
    return all;
}

}  // namespace

// Each loop moves the scenarios out of a temporary vector, which the range-for keeps alive until
// the loop ends. A new group of scenarios runs only once it is appended here.
std::vector<Scenario> LayerFilterScenarios() {
    std::vector<Scenario> all = Lifecycle();
    for (Scenario& s : Forwarding()) all.push_back(std::move(s));
    for (Scenario& s : LayersOut()) all.push_back(std::move(s));
    for (Scenario& s : Names()) all.push_back(std::move(s));
    return all;
}

}  // namespace sweep

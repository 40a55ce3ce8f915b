// Layer filter objects: creation, copies, release, their layers, type and
// current flag. Names are in Names.cpp.
#include "VOKTopParasolidC.h"

#include "ObjectCalls.h"

using namespace standin;
using namespace standin::clayer;

namespace {

// The type that marks the ALL layer filter.
const int kAllLayerFilterType = 2;

}  // namespace

void* VOKTopParasolidC_CreateLayerFilterObject() {
    world::Armed armed = world::Enter(call::VOKTopParasolidC_CreateLayerFilterObject);
    if (Failing(armed) || armed.is(FaultKind::Null)) return nullptr;
    return HandOut<FilterObject>(FilterData());
}

void* VOKTopParasolidC_CreateLayerFilterObject(const char* name, bool current, int type, int layerCount,
                                               void** layers) {
    CallName where = call::VOKTopParasolidC_CreateLayerFilterObject_values;
    world::Armed armed = world::Enter(
        where, {world::W(name), world::W(current), world::W(type), world::W(layerCount), world::W(layers)},
        {world::T(name)});
    if (Failing(armed) || armed.is(FaultKind::Null)) return nullptr;
    FilterData data;
    data.name.SetNarrow(name);
    data.current = current;
    data.type = type;
    if (!ReadSlots<LayerObject>(layerCount, layers, data.layers, where)) return nullptr;
    return HandOut<FilterObject>(data);
}

void VOKTopParasolidC_CopyLayerFilterData(void*& destination, void* source) {
    CopyObject<FilterObject>(call::VOKTopParasolidC_CopyLayerFilterData, destination, source);
}

void VOKTopParasolidC_LayerFilterOperatorEqual(void* target, void* source) {
    AssignObject<FilterObject>(call::VOKTopParasolidC_LayerFilterOperatorEqual, target, source);
}

void VOKTopParasolidC_ReleaseLayerFilterObject(void* filter) {
    ReleaseObject<FilterObject>(call::VOKTopParasolidC_ReleaseLayerFilterObject, filter);
}

bool VOKTopParasolidC_AddLayer(void* filter, void* layer) {
    CallName where = call::VOKTopParasolidC_AddLayer;
    world::Armed armed = world::Enter(where, {world::W(filter), world::W(layer)});
    if (Failing(armed)) return false;
    // Both handles are checked, so that each bad one is recorded.
    FilterObject* object = FindFilter(filter, where);
    LayerObject* added = FindLayer(layer, where);
    if (!object || !added) return false;
    object->data.layers.push_back(added->data);
    return true;
}

bool VOKTopParasolidC_GetLayerAt(void* filter, int index, void*& layer) {
    CallName where = call::VOKTopParasolidC_GetLayerAt;
    world::Armed armed = world::Enter(where, {world::W(filter), world::W(index), world::W(&layer)});
    if (FailsWriting(armed, layer)) return false;
    FilterObject* object = FindFilter(filter, where);
    if (!object || index < 0 || static_cast<std::size_t>(index) >= object->data.layers.size()) return false;
    if (armed.is(FaultKind::Null)) return true;
    layer = HandOut<LayerObject>(object->data.layers[static_cast<std::size_t>(index)]);
    return true;
}

bool VOKTopParasolidC_GetNumLayers(void* filter, int& layerCount) {
    return GetField<FilterObject>(call::VOKTopParasolidC_GetNumLayers, filter, layerCount,
                                  [](const FilterData& data) { return static_cast<int>(data.layers.size()); });
}

bool VOKTopParasolidC_SetLayers(void* filter, int layerCount, void** const layers) {
    CallName where = call::VOKTopParasolidC_SetLayers;
    return ChangeObject<FilterObject>(where, {world::W(filter), world::W(layerCount), world::W(layers)}, filter,
                                      [&](FilterData& data) {
                                          std::vector<LayerData> copies;
                                          if (!ReadSlots<LayerObject>(layerCount, layers, copies, where)) return false;
                                          data.layers.swap(copies);
                                          return true;
                                      });
}

bool VOKTopParasolidC_GetLayerFilterType(void* filter, int& type) {
    return GetField<FilterObject>(call::VOKTopParasolidC_GetLayerFilterType, filter, type, &FilterData::type);
}

bool VOKTopParasolidC_SetLayerFilterType(void* filter, int type) {
    return SetField<FilterObject>(call::VOKTopParasolidC_SetLayerFilterType, filter, type, &FilterData::type);
}

bool VOKTopParasolidC_IsALLLayerFilter(void* filter, bool& all) {
    return GetField<FilterObject>(call::VOKTopParasolidC_IsALLLayerFilter, filter, all,
                                  [](const FilterData& data) { return data.type == kAllLayerFilterType; });
}

bool VOKTopParasolidC_IsCurrent(void* filter, bool& current) {
    return GetField<FilterObject>(call::VOKTopParasolidC_IsCurrent, filter, current, &FilterData::current);
}

bool VOKTopParasolidC_LayerFilterSetCurrent(void* filter, bool current) {
    return SetField<FilterObject>(call::VOKTopParasolidC_LayerFilterSetCurrent, filter, current, &FilterData::current);
}

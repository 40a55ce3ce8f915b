// Layer filter objects: creation, copies, release, their layers, type and
// current flag. Names are in Names.cpp.
#include "VOKTopParasolidC.h"

#include "Model.h"

using namespace standin;
using namespace standin::clayer;

namespace {

// The type that marks the ALL layer filter.
const int kAllLayerFilterType = 2;

void* HandOutFilter(const FilterData& data) {
    void* filter = NewFilter(data);
    world::NoteResult(world::W(filter));
    return filter;
}

}  // namespace

void* VOKTopParasolidC_CreateLayerFilterObject() {
    world::Armed armed = world::Enter(call::VOKTopParasolidC_CreateLayerFilterObject);
    if (Failing(armed) || armed.is(FaultKind::Null)) return nullptr;
    return HandOutFilter(FilterData());
}

void* VOKTopParasolidC_CreateLayerFilterObject(const char* name, bool current, int type, int layerCount,
                                               void** layers) {
    const char* where = call::VOKTopParasolidC_CreateLayerFilterObject_values;
    world::Armed armed = world::Enter(
        where, {world::W(name), world::W(current), world::W(type), world::W(layerCount), world::W(layers)},
        {world::T(name)});
    if (Failing(armed) || armed.is(FaultKind::Null)) return nullptr;
    FilterData data;
    data.name.SetNarrow(name);
    data.current = current;
    data.type = type;
    if (!ReadLayerSlots(layerCount, layers, data.layers, where)) return nullptr;
    return HandOutFilter(data);
}

void VOKTopParasolidC_CopyLayerFilterData(void*& destination, void* source) {
    const char* where = call::VOKTopParasolidC_CopyLayerFilterData;
    world::Armed armed = world::Enter(where, {world::W(destination), world::W(source)});
    if (armed.is(FaultKind::Null)) {
        destination = nullptr;  // the object it held stays the caller's
        return;
    }
    FilterObject* from = FindFilter(source, where);
    if (!from) return;
    if (armed.is(FaultKind::CopyInPlace) && destination) {
        if (FilterObject* to = FindFilter(destination, where)) to->data = from->data;
        return;
    }
    destination = HandOutFilter(from->data);
}

void VOKTopParasolidC_LayerFilterOperatorEqual(void* target, void* source) {
    const char* where = call::VOKTopParasolidC_LayerFilterOperatorEqual;
    world::Enter(where, {world::W(target), world::W(source)});
    FilterObject* to = FindFilter(target, where);
    FilterObject* from = FindFilter(source, where);
    if (to && from && to != from) to->data = from->data;
}

void VOKTopParasolidC_ReleaseLayerFilterObject(void* filter) {
    const char* where = call::VOKTopParasolidC_ReleaseLayerFilterObject;
    const world::Armed armed = world::EnterRelease(where, {world::W(filter)});
    ReleaseNonNull(world::Kind::Filter, filter, where);
    world::FinishRelease(armed);
}

bool VOKTopParasolidC_AddLayer(void* filter, void* layer) {
    const char* where = call::VOKTopParasolidC_AddLayer;
    world::Armed armed = world::Enter(where, {world::W(filter), world::W(layer)});
    if (Failing(armed)) return false;
    FilterObject* object = FindFilter(filter, where);
    LayerObject* added = FindLayer(layer, where);
    if (!object || !added) return false;
    object->data.layers.push_back(added->data);
    return true;
}

bool VOKTopParasolidC_GetLayerAt(void* filter, int index, void*& layer) {
    const char* where = call::VOKTopParasolidC_GetLayerAt;
    world::Armed armed = world::Enter(where, {world::W(filter), world::W(index), world::W(&layer)});
    if (Failing(armed)) {
        if (armed.fault.writeOut) layer = GarbagePointer<void>(armed);
        return false;
    }
    FilterObject* object = FindFilter(filter, where);
    if (!object || index < 0 || static_cast<std::size_t>(index) >= object->data.layers.size()) return false;
    if (armed.is(FaultKind::Null)) return true;
    layer = NewLayer(object->data.layers[static_cast<std::size_t>(index)]);
    world::NoteResult(world::W(layer));
    return true;
}

bool VOKTopParasolidC_GetNumLayers(void* filter, int& layerCount) {
    const char* where = call::VOKTopParasolidC_GetNumLayers;
    world::Armed armed = world::Enter(where, {world::W(filter), world::W(&layerCount)});
    if (Failing(armed)) {
        if (armed.fault.writeOut) layerCount = GarbageInt(armed);
        return false;
    }
    FilterObject* object = FindFilter(filter, where);
    if (!object) return false;
    layerCount = static_cast<int>(object->data.layers.size());
    return true;
}

bool VOKTopParasolidC_SetLayers(void* filter, int layerCount, void** const layers) {
    const char* where = call::VOKTopParasolidC_SetLayers;
    world::Armed armed = world::Enter(where, {world::W(filter), world::W(layerCount), world::W(layers)});
    if (Failing(armed)) return false;
    FilterObject* object = FindFilter(filter, where);
    if (!object) return false;
    std::vector<LayerData> copies;
    if (!ReadLayerSlots(layerCount, layers, copies, where)) return false;
    object->data.layers.swap(copies);
    return true;
}

bool VOKTopParasolidC_GetLayerFilterType(void* filter, int& type) {
    const char* where = call::VOKTopParasolidC_GetLayerFilterType;
    world::Armed armed = world::Enter(where, {world::W(filter), world::W(&type)});
    if (Failing(armed)) {
        if (armed.fault.writeOut) type = GarbageInt(armed);
        return false;
    }
    FilterObject* object = FindFilter(filter, where);
    if (!object) return false;
    type = object->data.type;
    return true;
}

bool VOKTopParasolidC_SetLayerFilterType(void* filter, int type) {
    const char* where = call::VOKTopParasolidC_SetLayerFilterType;
    world::Armed armed = world::Enter(where, {world::W(filter), world::W(type)});
    if (Failing(armed)) return false;
    FilterObject* object = FindFilter(filter, where);
    if (!object) return false;
    object->data.type = type;
    return true;
}

bool VOKTopParasolidC_IsALLLayerFilter(void* filter, bool& all) {
    const char* where = call::VOKTopParasolidC_IsALLLayerFilter;
    world::Armed armed = world::Enter(where, {world::W(filter), world::W(&all)});
    if (Failing(armed)) {
        if (armed.fault.writeOut) all = GarbageBool(armed);
        return false;
    }
    FilterObject* object = FindFilter(filter, where);
    if (!object) return false;
    all = object->data.type == kAllLayerFilterType;
    return true;
}

bool VOKTopParasolidC_IsCurrent(void* filter, bool& current) {
    const char* where = call::VOKTopParasolidC_IsCurrent;
    world::Armed armed = world::Enter(where, {world::W(filter), world::W(&current)});
    if (Failing(armed)) {
        if (armed.fault.writeOut) current = GarbageBool(armed);
        return false;
    }
    FilterObject* object = FindFilter(filter, where);
    if (!object) return false;
    current = object->data.current;
    return true;
}

bool VOKTopParasolidC_LayerFilterSetCurrent(void* filter, bool current) {
    const char* where = call::VOKTopParasolidC_LayerFilterSetCurrent;
    world::Armed armed = world::Enter(where, {world::W(filter), world::W(current)});
    if (Failing(armed)) return false;
    FilterObject* object = FindFilter(filter, where);
    if (!object) return false;
    object->data.current = current;
    return true;
}

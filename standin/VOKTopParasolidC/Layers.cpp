// Layer objects: creation, copies, release, and their id, colour, current
// flag and entity tags. Names are in Names.cpp.
#include "VOKTopParasolidC.h"

#include "Model.h"

using namespace standin;
using namespace standin::clayer;

namespace {

bool ColorFails(const world::Armed& armed, float* colorRGBA) {
    if (!Failing(armed)) return false;
    if (armed.fault.writeOut && colorRGBA) {
        for (int i = 0; i < 4; ++i) colorRGBA[i] = static_cast<float>(armed.fault.garbage);
    }
    return true;
}

void* HandOutLayer(const LayerData& data) {
    void* layer = NewLayer(data);
    world::NoteResult(world::W(layer));
    return layer;
}

}  // namespace

void* VOKTopParasolidC_CreateLayerObject() {
    world::Armed armed = world::Enter(call::VOKTopParasolidC_CreateLayerObject);
    if (Failing(armed) || armed.is(FaultKind::Null)) return nullptr;
    return HandOutLayer(LayerData());
}

void* VOKTopParasolidC_CreateLayerObject(int id, char* name, float* const colorRGBA, bool current, int entityCount,
                                         int* entities) {
    world::Armed armed = world::Enter(call::VOKTopParasolidC_CreateLayerObject_values,
                                      {world::W(id), world::W(name), world::W(colorRGBA), world::W(current),
                                       world::W(entityCount), world::W(entities)},
                                      {world::T(name)});
    if (Failing(armed) || armed.is(FaultKind::Null)) return nullptr;
    LayerData data;
    data.id = id;
    data.name.SetNarrow(name);
    if (colorRGBA) {
        for (int i = 0; i < 4; ++i) data.color[i] = colorRGBA[i];
    }
    data.current = current;
    if (entityCount > 0 && entities) data.entities.assign(entities, entities + entityCount);
    return HandOutLayer(data);
}

void VOKTopParasolidC_CopyLayerData(void*& destination, void* source) {
    const char* where = call::VOKTopParasolidC_CopyLayerData;
    world::Armed armed = world::Enter(where, {world::W(destination), world::W(source)});
    if (armed.is(FaultKind::Null)) {
        destination = nullptr;  // the object it held stays the caller's
        return;
    }
    LayerObject* from = FindLayer(source, where);
    if (!from) return;
    if (armed.is(FaultKind::CopyInPlace) && destination) {
        if (LayerObject* to = FindLayer(destination, where)) to->data = from->data;
        return;
    }
    destination = HandOutLayer(from->data);
}

void VOKTopParasolidC_LayerOperatorEqual(void* target, void* source) {
    const char* where = call::VOKTopParasolidC_LayerOperatorEqual;
    world::Enter(where, {world::W(target), world::W(source)});
    LayerObject* to = FindLayer(target, where);
    LayerObject* from = FindLayer(source, where);
    if (to && from && to != from) to->data = from->data;
}

void VOKTopParasolidC_ReleaseLayerDataObject(void* layer) {
    const char* where = call::VOKTopParasolidC_ReleaseLayerDataObject;
    const world::Armed armed = world::EnterRelease(where, {world::W(layer)});
    if (layer) Release(world::Kind::Layer, layer, where);
    world::FinishRelease(armed);
}

bool VOKTopParasolidC_AddEntity(void* layer, int entity) {
    const char* where = call::VOKTopParasolidC_AddEntity;
    world::Armed armed = world::Enter(where, {world::W(layer), world::W(entity)});
    if (Failing(armed)) return false;
    LayerObject* object = FindLayer(layer, where);
    if (!object) return false;
    object->data.entities.push_back(entity);
    return true;
}

bool VOKTopParasolidC_GetEntities(void* layer, int*& entities) {
    const char* where = call::VOKTopParasolidC_GetEntities;
    world::Armed armed = world::Enter(where, {world::W(layer), world::W(&entities)});
    if (Failing(armed)) {
        if (armed.fault.writeOut) entities = GarbagePointer<int>(armed);
        return false;
    }
    LayerObject* object = FindLayer(layer, where);
    if (!object) return false;
    entities = object->data.entities.empty() ? nullptr : object->data.entities.data();
    world::NoteResult(world::W(entities));
    return true;
}

bool VOKTopParasolidC_GetEntityAt(void* layer, int index, int& entity) {
    const char* where = call::VOKTopParasolidC_GetEntityAt;
    world::Armed armed = world::Enter(where, {world::W(layer), world::W(index), world::W(&entity)});
    if (Failing(armed)) {
        if (armed.fault.writeOut) entity = GarbageInt(armed);
        return false;
    }
    LayerObject* object = FindLayer(layer, where);
    if (!object || index < 0 || static_cast<std::size_t>(index) >= object->data.entities.size()) return false;
    entity = object->data.entities[static_cast<std::size_t>(index)];
    return true;
}

bool VOKTopParasolidC_GetNumberOfEntities(void* layer, int& entityCount) {
    const char* where = call::VOKTopParasolidC_GetNumberOfEntities;
    world::Armed armed = world::Enter(where, {world::W(layer), world::W(&entityCount)});
    if (Failing(armed)) {
        if (armed.fault.writeOut) entityCount = GarbageInt(armed);
        return false;
    }
    LayerObject* object = FindLayer(layer, where);
    if (!object) return false;
    entityCount = static_cast<int>(object->data.entities.size());
    return true;
}

bool VOKTopParasolidC_SetEntities(void* layer, int entityCount, int* entities) {
    const char* where = call::VOKTopParasolidC_SetEntities;
    world::Armed armed = world::Enter(where, {world::W(layer), world::W(entityCount), world::W(entities)});
    if (Failing(armed)) return false;
    LayerObject* object = FindLayer(layer, where);
    if (!object) return false;
    if (entityCount > 0 && !entities) return false;
    if (entityCount > 0) {
        object->data.entities.assign(entities, entities + entityCount);
    } else {
        object->data.entities.clear();
    }
    return true;
}

bool VOKTopParasolidC_GetLayerColorRGBA(void* layer, float* colorRGBA) {
    const char* where = call::VOKTopParasolidC_GetLayerColorRGBA;
    world::Armed armed = world::Enter(where, {world::W(layer), world::W(colorRGBA)});
    if (ColorFails(armed, colorRGBA)) return false;
    LayerObject* object = FindLayer(layer, where);
    if (!object || !colorRGBA) return false;
    for (int i = 0; i < 4; ++i) colorRGBA[i] = object->data.color[i];
    return true;
}

bool VOKTopParasolidC_SetLayerColorRGBA(void* layer, float* colorRGBA) {
    const char* where = call::VOKTopParasolidC_SetLayerColorRGBA;
    world::Armed armed = world::Enter(where, {world::W(layer), world::W(colorRGBA)});
    if (Failing(armed)) return false;
    LayerObject* object = FindLayer(layer, where);
    if (!object || !colorRGBA) return false;
    for (int i = 0; i < 4; ++i) object->data.color[i] = colorRGBA[i];
    return true;
}

bool VOKTopParasolidC_GetLayerId(void* layer, int& id) {
    const char* where = call::VOKTopParasolidC_GetLayerId;
    world::Armed armed = world::Enter(where, {world::W(layer), world::W(&id)});
    if (Failing(armed)) {
        if (armed.fault.writeOut) id = GarbageInt(armed);
        return false;
    }
    LayerObject* object = FindLayer(layer, where);
    if (!object) return false;
    id = object->data.id;
    return true;
}

bool VOKTopParasolidC_SetLayerId(void* layer, int id) {
    const char* where = call::VOKTopParasolidC_SetLayerId;
    world::Armed armed = world::Enter(where, {world::W(layer), world::W(id)});
    if (Failing(armed)) return false;
    LayerObject* object = FindLayer(layer, where);
    if (!object) return false;
    object->data.id = id;
    return true;
}

bool VOKTopParasolidC_IsCurrentLayer(void* layer, bool& current) {
    const char* where = call::VOKTopParasolidC_IsCurrentLayer;
    world::Armed armed = world::Enter(where, {world::W(layer), world::W(&current)});
    if (Failing(armed)) {
        if (armed.fault.writeOut) current = GarbageBool(armed);
        return false;
    }
    LayerObject* object = FindLayer(layer, where);
    if (!object) return false;
    current = object->data.current;
    return true;
}

bool VOKTopParasolidC_SetCurrent(void* layer, bool current) {
    const char* where = call::VOKTopParasolidC_SetCurrent;
    world::Armed armed = world::Enter(where, {world::W(layer), world::W(current)});
    if (Failing(armed)) return false;
    LayerObject* object = FindLayer(layer, where);
    if (!object) return false;
    object->data.current = current;
    return true;
}

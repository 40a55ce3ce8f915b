// Layer objects: creation, copies, release, and their id, colour, current
// flag and entity tags. Names are in Names.cpp.
#include "VOKTopParasolidC.h"

#include "ObjectCalls.h"

using namespace standin;
using namespace standin::clayer;

namespace {

// Keeps layer objects behind opaque handles and answers the calls that make, copy, read, change
// and release them. A handle is the address of a LayerObject, whose LayerData the calls work on.
// Each call is journalled first, then a getter or setter answers its fault, and only then is the
// handle looked up, so a failing call never reaches the object. Most calls leave that course to
// the templates of ObjectCalls.h. The colour getter needs this helper because its output is four
// floats behind a pointer that may be null, where FailsWriting takes one reference.
bool ColorFails(const world::Armed& armed, float* colorRGBA) {
    if (!Failing(armed)) return false;
    if (armed.fault.writeOut && colorRGBA) {
        for (int i = 0; i < 4; ++i) colorRGBA[i] = static_cast<float>(armed.fault.garbage);
    }
    return true;
}

}  // namespace

// The new layer has the defaults of LayerData: id 0, an empty name, colour 0, 0, 0, 1, not
// current, no entities. A Fail or Null fault returns before anything is made, so there is nothing
// to release.
void* VOKTopParasolidC_CreateLayerObject() {
    world::Armed armed = world::Enter(call::VOKTopParasolidC_CreateLayerObject);
    if (Failing(armed) || armed.is(FaultKind::Null)) return nullptr;
    return HandOut<LayerObject>(LayerData());
}

void* VOKTopParasolidC_CreateLayerObject(int id, char* name, float* const colorRGBA, bool current, int entityCount,
                                         int* entities) {
    world::Armed armed = world::Enter(call::VOKTopParasolidC_CreateLayerObject_values,
                                      {world::W(id), world::W(name), world::W(colorRGBA), world::W(current),
                                       world::W(entityCount), world::W(entities)},
                                      {world::T(name)});
    if (Failing(armed) || armed.is(FaultKind::Null)) return nullptr;
    // Starts from the defaults, so an argument left out as null keeps its default: no colour array
    // means 0, 0, 0, 1, and a null name becomes the empty one.
    LayerData data;
    data.id = id;
    data.name.SetNarrow(name);
    if (colorRGBA) {
        for (int i = 0; i < 4; ++i) data.color[i] = colorRGBA[i];
    }
    data.current = current;
    // A positive count with a null array gives a layer without entities here, while SetEntities
    // answers false for the same arguments. The tags are copied, so the caller's array may go
    // after the call.
    if (entityCount > 0 && entities) data.entities.assign(entities, entities + entityCount);
    return HandOut<LayerObject>(data);
}

// On success destination is overwritten with a new object that the caller must release; what it
// pointed to before is not released. A source that leads to no object leaves destination as it
// was.
void VOKTopParasolidC_CopyLayerData(void*& destination, void* source) {
    CopyObject<LayerObject>(call::VOKTopParasolidC_CopyLayerData, destination, source);
}

// Replaces all of the target's data, id and name included, while its handle stays the same. The
// entity list is copied too, so later changes to one layer do not show in the other.
void VOKTopParasolidC_LayerOperatorEqual(void* target, void* source) {
    AssignObject<LayerObject>(call::VOKTopParasolidC_LayerOperatorEqual, target, source);
}

void VOKTopParasolidC_ReleaseLayerDataObject(void* layer) {
    ReleaseObject<LayerObject>(call::VOKTopParasolidC_ReleaseLayerDataObject, layer);
}

bool VOKTopParasolidC_AddEntity(void* layer, int entity) {
    return ChangeObject<LayerObject>(call::VOKTopParasolidC_AddEntity, {world::W(layer), world::W(entity)}, layer,
                                     [&](LayerData& data) {
                                         // Appends without looking for duplicates: adding 7 twice
                                         // gives two entries. The vector may move its storage,
                                         // which ends a pointer obtained from GetEntities.
                                         data.entities.push_back(entity);
                                         return true;
                                     });
}

bool VOKTopParasolidC_GetEntities(void* layer, int*& entities) {
    CallName where = call::VOKTopParasolidC_GetEntities;
    world::Armed armed = world::Enter(where, {world::W(layer), world::W(&entities)});
    if (FailsWriting(armed, entities)) return false;
    LayerObject* object = FindLayer(layer, where);
    if (!object) return false;
    // Hands out the layer's own storage, not a copy: the caller must not release it, and it holds
    // only until the list changes or the layer is released. An empty list gives null with a true
    // answer, since data() of an empty vector need not be null.
    entities = object->data.entities.empty() ? nullptr : object->data.entities.data();
    world::NoteResult(world::W(entities));
    return true;
}

bool VOKTopParasolidC_GetEntityAt(void* layer, int index, int& entity) {
    CallName where = call::VOKTopParasolidC_GetEntityAt;
    world::Armed armed = world::Enter(where, {world::W(layer), world::W(index), world::W(&entity)});
    if (FailsWriting(armed, entity)) return false;
    LayerObject* object = FindLayer(layer, where);
    // With three entities, 0 to 2 are accepted, 3 and -1 refused; an empty list refuses every
    // index. The sign is tested before the cast, which would turn -1 into a huge value.
    if (!object || index < 0 || static_cast<std::size_t>(index) >= object->data.entities.size()) return false;
    entity = object->data.entities[static_cast<std::size_t>(index)];
    return true;
}

bool VOKTopParasolidC_GetNumberOfEntities(void* layer, int& entityCount) {
    return GetField<LayerObject>(call::VOKTopParasolidC_GetNumberOfEntities, layer, entityCount,
                                 [](const LayerData& data) { return static_cast<int>(data.entities.size()); });
}

bool VOKTopParasolidC_SetEntities(void* layer, int entityCount, int* entities) {
    return ChangeObject<LayerObject>(call::VOKTopParasolidC_SetEntities,
                                     {world::W(layer), world::W(entityCount), world::W(entities)}, layer,
                                     [&](LayerData& data) {
                                         // Zero or a negative count empties the list whatever the
                                         // array is; the old tags stay only when a positive count
                                         // comes with a null array.
                                         if (entityCount <= 0) {
                                             data.entities.clear();
                                             return true;
                                         }
                                         if (!entities) return false;
                                         data.entities.assign(entities, entities + entityCount);
                                         return true;
                                     });
}

bool VOKTopParasolidC_GetLayerColorRGBA(void* layer, float* colorRGBA) {
    CallName where = call::VOKTopParasolidC_GetLayerColorRGBA;
    world::Armed armed = world::Enter(where, {world::W(layer), world::W(colorRGBA)});
    if (ColorFails(armed, colorRGBA)) return false;
    LayerObject* object = FindLayer(layer, where);
    // Tested after FindLayer, so a dead handle is still recorded as an error when the colour array
    // is null as well.
    if (!object || !colorRGBA) return false;
    for (int i = 0; i < 4; ++i) colorRGBA[i] = object->data.color[i];
    return true;
}

bool VOKTopParasolidC_SetLayerColorRGBA(void* layer, float* colorRGBA) {
    return ChangeObject<LayerObject>(call::VOKTopParasolidC_SetLayerColorRGBA, {world::W(layer), world::W(colorRGBA)},
                                     layer, [&](LayerData& data) {
                                         if (!colorRGBA) return false;
                                         // The array must hold four floats. They are stored as
                                         // given, without clamping to a range.
                                         for (int i = 0; i < 4; ++i) data.color[i] = colorRGBA[i];
                                         return true;
                                     });
}

bool VOKTopParasolidC_GetLayerId(void* layer, int& id) {
    return GetField<LayerObject>(call::VOKTopParasolidC_GetLayerId, layer, id, &LayerData::id);
}

bool VOKTopParasolidC_SetLayerId(void* layer, int id) {
    return SetField<LayerObject>(call::VOKTopParasolidC_SetLayerId, layer, id, &LayerData::id);
}

bool VOKTopParasolidC_IsCurrentLayer(void* layer, bool& current) {
    return GetField<LayerObject>(call::VOKTopParasolidC_IsCurrentLayer, layer, current, &LayerData::current);
}

bool VOKTopParasolidC_SetCurrent(void* layer, bool current) {
    // Touches this object's flag alone: no other layer is cleared, so several can be current at
    // once.
    return SetField<LayerObject>(call::VOKTopParasolidC_SetCurrent, layer, current, &LayerData::current);
}

// The layer's reads and edits: one C-layer call each on the held handle, null
// included. Out-parameters go to the C layer as they are, so after a false
// answer they hold whatever it left there.
#include "VOKTParasolid.h"
#include "VOKTopParasolidC.h"
#include "frame/Forward.h"

VOKTResult VOKTParasolidLayer::AddEntity(int entity) {
    return voktp::Forward([&] { return VOKTopParasolidC_AddEntity(data, entity); });
}

// The caller's pointer ends up at the C layer's own tags: no copy is made.
VOKTResult VOKTParasolidLayer::GetEntities(int*& entities) const {
    return voktp::Forward([&] { return VOKTopParasolidC_GetEntities(data, entities); });
}

VOKTResult VOKTParasolidLayer::GetEntityAt(int index, int& entity) const {
    return voktp::Forward([&] { return VOKTopParasolidC_GetEntityAt(data, index, entity); });
}

VOKTResult VOKTParasolidLayer::GetNumberOfEntities(int& entityCount) const {
    return voktp::Forward([&] { return VOKTopParasolidC_GetNumberOfEntities(data, entityCount); });
}

VOKTResult VOKTParasolidLayer::SetEntities(int entityCount, int* entities) {
    return voktp::Forward([&] { return VOKTopParasolidC_SetEntities(data, entityCount, entities); });
}

VOKTResult VOKTParasolidLayer::GetLayerColorRGBA(float* const colorRGBA) const {
    return voktp::Forward([&] { return VOKTopParasolidC_GetLayerColorRGBA(data, colorRGBA); });
}

VOKTResult VOKTParasolidLayer::SetLayerColorRGBA(float* const colorRGBA) {
    return voktp::Forward([&] { return VOKTopParasolidC_SetLayerColorRGBA(data, colorRGBA); });
}

VOKTResult VOKTParasolidLayer::GetLayerId(int& id) const {
    return voktp::Forward([&] { return VOKTopParasolidC_GetLayerId(data, id); });
}

VOKTResult VOKTParasolidLayer::SetLayerId(int id) {
    return voktp::Forward([&] { return VOKTopParasolidC_SetLayerId(data, id); });
}

VOKTResult VOKTParasolidLayer::SetLayerName(const char* name) {
    return voktp::Forward([&] { return VOKTopParasolidC_SetLayerName(data, name); });
}

VOKTResult VOKTParasolidLayer::SetLayerName(const unsigned short* name) {
    return voktp::Forward([&] { return VOKTopParasolidC_SetLayerName(data, name); });
}

// The C layer names the layer's flag IsCurrentLayer; its IsCurrent is the
// layer filter's.
VOKTResult VOKTParasolidLayer::IsCurrent(bool& current) const {
    return voktp::Forward([&] { return VOKTopParasolidC_IsCurrentLayer(data, current); });
}

VOKTResult VOKTParasolidLayer::SetCurrent(bool current) {
    return voktp::Forward([&] { return VOKTopParasolidC_SetCurrent(data, current); });
}

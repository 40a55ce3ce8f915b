// A layer's life: the one layer object it owns, from creation or copy to its
// release. A null from the C layer never takes the place of a held object.
#include "VOKTParasolid.h"
#include "VOKTopParasolidC.h"
#include "frame/AdoptHandle.h"

// Clients hold layers by value and in arrays across the DLL boundary: a layer
// is exactly its one handle.
static_assert(sizeof(VOKTParasolidLayer) == sizeof(void*), "a layer is its handle");
static_assert(__is_standard_layout(VOKTParasolidLayer) && !__is_polymorphic(VOKTParasolidLayer),
              "a layer is a plain handle, without a virtual table");

VOKTParasolidLayer::VOKTParasolidLayer() : data(nullptr) { Init(); }

VOKTParasolidLayer::VOKTParasolidLayer(int id, char* name, float* const colorRGBA, bool current, int entityCount,
                                       int* entities)
    : data(nullptr) {
    Init(id, name, colorRGBA, current, entityCount, entities);
}

VOKTParasolidLayer::VOKTParasolidLayer(const VOKTParasolidLayer& other) : data(nullptr) { CopyLayerData(other); }

// No test for null: the layer release takes it (host/VOKTopParasolidC.h).
VOKTParasolidLayer::~VOKTParasolidLayer() {
    VOKTopParasolidC_ReleaseLayerDataObject(data);
    data = nullptr;
}

// Copies data from object to object; both layers keep their handles. No test
// for assignment to itself: the C layer's assignment takes one object on both
// sides.
VOKTParasolidLayer& VOKTParasolidLayer::operator=(const VOKTParasolidLayer& other) {
    VOKTopParasolidC_LayerOperatorEqual(data, other.data);
    return *this;
}

void VOKTParasolidLayer::SetData(void* handle) {
    voktp::AdoptHandle(data, handle, &VOKTopParasolidC_ReleaseLayerDataObject);
}

void* VOKTParasolidLayer::GetData() const { return data; }

void VOKTParasolidLayer::Init() {
    voktp::AdoptHandle(data, VOKTopParasolidC_CreateLayerObject(), &VOKTopParasolidC_ReleaseLayerDataObject);
}

void VOKTParasolidLayer::Init(int id, char* name, float* const colorRGBA, bool current, int entityCount,
                              int* entities) {
    voktp::AdoptHandle(data, VOKTopParasolidC_CreateLayerObject(id, name, colorRGBA, current, entityCount, entities),
                       &VOKTopParasolidC_ReleaseLayerDataObject);
}

// The C layer either leaves a new object in the variable or copies into the
// one it was given and leaves the variable as it was; adoption is right for
// both, and it never releases an object that is still held.
void VOKTParasolidLayer::CopyLayerData(const VOKTParasolidLayer& other) {
    void* copy = data;
    VOKTopParasolidC_CopyLayerData(copy, other.data);
    voktp::AdoptHandle(data, copy, &VOKTopParasolidC_ReleaseLayerDataObject);
}

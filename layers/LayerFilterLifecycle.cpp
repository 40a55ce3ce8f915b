// A layer filter's life: the one filter object it owns, from creation or copy
// to its release. A null from the C layer never takes the place of a held
// object, and null never goes to the filter release, which does not take it.
#include "VOKTParasolid.h"
#include "VOKTopParasolidC.h"
#include "frame/AdoptHandle.h"
#include "layers/ReleaseUnlessBuilt.h"
#include "layers/TemporaryHandleArray.h"

// As a layer, a filter is exactly its one handle; its type crosses the
// interface as a signed 32-bit integer.
static_assert(sizeof(VOKTParasolidLayerFilter) == sizeof(void*), "a filter is its handle");
static_assert(__is_standard_layout(VOKTParasolidLayerFilter) && !__is_polymorphic(VOKTParasolidLayerFilter),
              "a filter is a plain handle, without a virtual table");
static_assert(sizeof(VOKTParasolidLayerFilterType) == 4 &&
                  static_cast<__underlying_type(VOKTParasolidLayerFilterType)>(-1) < 0,
              "the filter type is a signed 32-bit integer");

VOKTParasolidLayerFilter::VOKTParasolidLayerFilter() : data(nullptr) { Init(); }

VOKTParasolidLayerFilter::VOKTParasolidLayerFilter(const char* name, bool current, VOKTParasolidLayerFilterType type,
                                                   int layerCount, VOKTParasolidLayer** layers)
    : data(nullptr) {
    // The array's release comes after the new object is held: if it throws,
    // the filter is not built, and its object goes while the exception passes.
    voktp::ReleaseUnlessBuilt<&VOKTopParasolidC_ReleaseLayerFilterObject> unbuilt(data);
    Init(name, current, type, layerCount, layers);
    unbuilt.Built();
}

VOKTParasolidLayerFilter::VOKTParasolidLayerFilter(const VOKTParasolidLayerFilter& other) : data(nullptr) {
    CopyLayerFilterData(other);
}

VOKTParasolidLayerFilter::~VOKTParasolidLayerFilter() {
    if (data != nullptr) VOKTopParasolidC_ReleaseLayerFilterObject(data);
    data = nullptr;
}

// Copies data from object to object; both filters keep their handles.
VOKTParasolidLayerFilter& VOKTParasolidLayerFilter::operator=(const VOKTParasolidLayerFilter& other) {
    VOKTopParasolidC_LayerFilterOperatorEqual(data, other.data);
    return *this;
}

void VOKTParasolidLayerFilter::SetData(void* handle) {
    voktp::AdoptHandle(data, handle, &VOKTopParasolidC_ReleaseLayerFilterObject);
}

void* VOKTParasolidLayerFilter::GetData() const { return data; }

void VOKTParasolidLayerFilter::Init() {
    voktp::AdoptHandle(data, VOKTopParasolidC_CreateLayerFilterObject(), &VOKTopParasolidC_ReleaseLayerFilterObject);
}

// The layers' objects are lent to the C layer for this one call and stay the
// caller's. Without an array to hold them, or with a layer missing, no filter
// object is made: one built from unwritten slots would be worse than none.
void VOKTParasolidLayerFilter::Init(const char* name, bool current, VOKTParasolidLayerFilterType type,
                                    int layerCount, VOKTParasolidLayer** layers) {
    voktp::TemporaryLayerArray slots(layerCount);
    if (slots.Fill(layerCount, layers)) {
        voktp::AdoptHandle(data,
                           VOKTopParasolidC_CreateLayerFilterObject(name, current, static_cast<int>(type), layerCount,
                                                                    slots.Get()),
                           &VOKTopParasolidC_ReleaseLayerFilterObject);
    }
    // An ordinary call: a release that throws reaches the caller.
    slots.Release();
}

// The C layer either leaves a new object in the variable or copies into the
// one it was given and leaves the variable as it was; adoption is right for
// both.
void VOKTParasolidLayerFilter::CopyLayerFilterData(const VOKTParasolidLayerFilter& other) {
    void* copy = data;
    VOKTopParasolidC_CopyLayerFilterData(copy, other.data);
    voktp::AdoptHandle(data, copy, &VOKTopParasolidC_ReleaseLayerFilterObject);
}

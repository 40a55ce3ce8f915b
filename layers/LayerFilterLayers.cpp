// Layers going into a filter stay the caller's: the C layer is lent their
// handles. A layer coming out is a new VOKTParasolidLayer of the caller's.
#include "VOKTParasolid.h"
#include "VOKTopParasolidC.h"
#include "frame/Allocate.h"
#include "frame/Forward.h"
#include "frame/StandardLibrary.h"
#include "layers/PendingHandles.h"
#include "layers/TemporaryHandleArray.h"

VOKTResult VOKTParasolidLayerFilter::AddLayer(VOKTParasolidLayer* layer) {
    if (layer == nullptr) return VOKTResult(ResultFailure);
    return voktp::Forward([&] { return VOKTopParasolidC_AddLayer(data, layer->GetData()); });
}

// The handed-out layer object is the caller's only once a layer holds it:
// until then it is pending, and goes back to the C layer when no layer can be
// made for it (no memory, or a constructor that throws). The caller's
// variable is written last, once the new layer holds the handle.
// The result is built once, with its final code (frame/Forward.h says why).
VOKTResult VOKTParasolidLayerFilter::GetLayerAt(int index, VOKTParasolidLayer*& layer) const {
    void* handedOut = nullptr;
    if (!VOKTopParasolidC_GetLayerAt(data, index, handedOut)) return VOKTResult(ResultFailure);
    voktp::PendingHandles<&VOKTopParasolidC_ReleaseLayerDataObject> pending(&handedOut, 1);

    voktp::UniqueOwner<VOKTParasolidLayer> made(new (voktp::kAlloc) VOKTParasolidLayer());
    if (!made) {
        pending.ReleaseRest();
        return VOKTResult(ResultFailure);
    }
    // Adoption holds the handle before it releases the fresh object, so the
    // handle is the layer's even when that release throws.
    void* const handle = pending.Next();
    pending.Adopted();
    made->SetData(handle);
    layer = made.Release();
    return VOKTResult(ResultSuccess);
}

// Without an array to hold the layers, or with a layer missing, the C layer
// is not called: it would read slots that were never written. The array goes
// back as an ordinary call, so that a release that throws reaches the caller.
VOKTResult VOKTParasolidLayerFilter::SetLayers(int layerCount, VOKTParasolidLayer** layers) {
    voktp::TemporaryLayerArray slots(layerCount);
    const bool answer = slots.Fill(layerCount, layers) && VOKTopParasolidC_SetLayers(data, layerCount, slots.Get());
    slots.Release();
    return VOKTResult(answer ? ResultSuccess : ResultFailure);
}

// Layers going into a filter stay the caller's: the C layer is lent their
// handles. A layer coming out is a new VOKTParasolidLayer of the caller's.
#include "VOKTParasolid.h"
#include "VOKTopParasolidC.h"
#include "frame/Allocate.h"
#include "frame/Forward.h"
#include "layers/PendingHandles.h"
#include "layers/TemporaryHandleArray.h"

VOKTResult VOKTParasolidLayerFilter::AddLayer(VOKTParasolidLayer* layer) {
    if (layer == nullptr) return VOKTResult(ResultFailure);
    return voktp::Forward([&] { return VOKTopParasolidC_AddLayer(data, layer->GetData()); });
}

// The handed-out layer object is the caller's only once a layer holds it:
// until then it is pending, and goes back to the C layer when no layer can be
// made for it (no memory, or a constructor that throws).
VOKTResult VOKTParasolidLayerFilter::GetLayerAt(int index, VOKTParasolidLayer*& layer) const {
    VOKTResult result(ResultFailure);
    void* handedOut = nullptr;
    if (!VOKTopParasolidC_GetLayerAt(data, index, handedOut)) return result;
    voktp::PendingHandles<&VOKTopParasolidC_ReleaseLayerDataObject> pending(&handedOut, 1);

    VOKTParasolidLayer* made = new (voktp::kAlloc) VOKTParasolidLayer();
    if (made == nullptr) return result;
    layer = made;
    made->SetData(pending.Next());
    pending.Adopted();
    result = ResultSuccess;
    return result;
}

// Without an array to hold the layers, or with a layer missing, the C layer
// is not called: it would read slots that were never written.
VOKTResult VOKTParasolidLayerFilter::SetLayers(int layerCount, VOKTParasolidLayer** layers) {
    voktp::TemporaryLayerArray slots(layerCount);
    if (!slots.Fill(layerCount, layers)) return VOKTResult(ResultFailure);
    return voktp::Forward([&] { return VOKTopParasolidC_SetLayers(data, layerCount, slots.Get()); });
}

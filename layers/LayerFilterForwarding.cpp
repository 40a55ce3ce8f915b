// The layer filter's reads and edits: one C-layer call each on the held
// handle, null included. Out-parameters go to the C layer as they are, except
// the type, which crosses as an int.
#include "VOKTParasolid.h"
#include "VOKTopParasolidC.h"
#include "frame/Forward.h"

VOKTResult VOKTParasolidLayerFilter::GetNumLayers(int& layerCount) const {
    return voktp::Forward([&] { return VOKTopParasolidC_GetNumLayers(data, layerCount); });
}

VOKTResult VOKTParasolidLayerFilter::IsALLLayerFilter(bool& all) const {
    return voktp::Forward([&] { return VOKTopParasolidC_IsALLLayerFilter(data, all); });
}

// The filter's flag: IsCurrentLayer and SetCurrent are the layer's.
VOKTResult VOKTParasolidLayerFilter::IsCurrent(bool& current) const {
    return voktp::Forward([&] { return VOKTopParasolidC_IsCurrent(data, current); });
}

VOKTResult VOKTParasolidLayerFilter::SetCurrent(bool current) {
    return voktp::Forward([&] { return VOKTopParasolidC_LayerFilterSetCurrent(data, current); });
}

VOKTResult VOKTParasolidLayerFilter::SetLayerFilterName(const char* name) {
    return voktp::Forward([&] { return VOKTopParasolidC_SetLayerFilterName(data, name); });
}

VOKTResult VOKTParasolidLayerFilter::SetLayerFilterName(const unsigned short* name) {
    return voktp::Forward([&] { return VOKTopParasolidC_SetLayerFilterName(data, name); });
}

VOKTResult VOKTParasolidLayerFilter::SetLayerFilterType(VOKTParasolidLayerFilterType type) {
    return voktp::Forward([&] { return VOKTopParasolidC_SetLayerFilterType(data, static_cast<int>(type)); });
}

// The caller's variable is an enumeration, not an int, so the C layer writes
// a local that starts at 0 and type is always written from it.
VOKTResult VOKTParasolidLayerFilter::GetLayerFilterType(VOKTParasolidLayerFilterType& type) const {
    return voktp::Forward([&] {
        int written = 0;
        const bool answer = VOKTopParasolidC_GetLayerFilterType(data, written);
        type = static_cast<VOKTParasolidLayerFilterType>(written);
        return answer;
    });
}

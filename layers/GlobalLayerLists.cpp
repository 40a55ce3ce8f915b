// The global layer list and the global layer filter list of the C layer.
#include "VOKTParasolid.h"
#include "VOKTopParasolidC.h"
#include "layers/GlobalList.h"
#include "layers/TemporaryHandleArray.h"

namespace {

// The layer list is replaced through the singular SetParasolidLayer.
struct LayerList {
    using Wrapper = VOKTParasolidLayer;
    using TemporaryArray = voktp::TemporaryLayerArray;
    static bool GetList(int* const count, void*** const handles) {
        return VOKTopParasolidC_GetParasolidLayers(count, handles);
    }
    static bool SetList(int count, void**& handles) { return VOKTopParasolidC_SetParasolidLayer(count, handles); }
    static void ReleaseObject(void* handle) { VOKTopParasolidC_ReleaseLayerDataObject(handle); }
};

struct LayerFilterList {
    using Wrapper = VOKTParasolidLayerFilter;
    using TemporaryArray = voktp::TemporaryLayerFilterArray;
    static bool GetList(int* const count, void*** const handles) {
        return VOKTopParasolidC_GetParasolidLayerFilters(count, handles);
    }
    static bool SetList(int count, void**& handles) {
        return VOKTopParasolidC_SetParasolidLayerFilters(count, handles);
    }
    static void ReleaseObject(void* handle) { VOKTopParasolidC_ReleaseLayerFilterObject(handle); }
};

}  // namespace

bool api_get_parasolid_layers(int* const layerCount, VOKTParasolidLayer*** const layers) {
    return voktp::ReadGlobalList<LayerList>(layerCount, layers);
}

bool api_set_parasolid_layers(int layerCount, VOKTParasolidLayer**& layers) {
    return voktp::WriteGlobalList<LayerList>(layerCount, layers);
}

bool api_get_parasolid_layerfilters(int* const layerFilterCount, VOKTParasolidLayerFilter*** const layerFilters) {
    return voktp::ReadGlobalList<LayerFilterList>(layerFilterCount, layerFilters);
}

bool api_set_parasolid_layerfilters(int layerFilterCount, VOKTParasolidLayerFilter**& layerFilters) {
    return voktp::WriteGlobalList<LayerFilterList>(layerFilterCount, layerFilters);
}

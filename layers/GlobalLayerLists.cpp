// The global layer list and the global layer filter list of the C layer.
#include "VOKTParasolid.h"
#include "layers/GlobalList.h"
#include "layers/GlobalListTraits.h"

bool api_get_parasolid_layers(int* const layerCount, VOKTParasolidLayer*** const layers) {
    return voktp::ReadGlobalList<voktp::LayerList>(layerCount, layers);
}

bool api_set_parasolid_layers(int layerCount, VOKTParasolidLayer**& layers) {
    return voktp::WriteGlobalList<voktp::LayerList>(layerCount, layers);
}

bool api_get_parasolid_layerfilters(int* const layerFilterCount, VOKTParasolidLayerFilter*** const layerFilters) {
    return voktp::ReadGlobalList<voktp::LayerFilterList>(layerFilterCount, layerFilters);
}

bool api_set_parasolid_layerfilters(int layerFilterCount, VOKTParasolidLayerFilter**& layerFilters) {
    return voktp::WriteGlobalList<voktp::LayerFilterList>(layerFilterCount, layerFilters);
}

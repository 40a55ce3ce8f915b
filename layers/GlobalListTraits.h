// The two global lists' traits, as ReadGlobalList and WriteGlobalList take
// them: the wrapper class, its temporary handle array and the C-layer
// functions behind each list. The tests' list kinds
// (tests/support/GlobalListKinds.h) build on these.
#ifndef VOKTP_LAYERS_GLOBALLISTTRAITS_H
#define VOKTP_LAYERS_GLOBALLISTTRAITS_H

#include "VOKTParasolid.h"
#include "VOKTopParasolidC.h"
#include "layers/TemporaryHandleArray.h"

namespace voktp {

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

}  // namespace voktp

#endif

// The two global lists, for code that runs the same steps on both: the
// library's own traits (layers/GlobalListTraits.h: the wrapper class and the
// C-layer functions behind each list), and beside them the library's read and
// write, the handle arrays, and the names in the stand-ins' journal.
#ifndef VOKTP_TESTS_SUPPORT_GLOBALLISTKINDS_H
#define VOKTP_TESTS_SUPPORT_GLOBALLISTKINDS_H

#include "VOKTParasolid.h"
#include "VOKTStandin.h"
#include "VOKTopParasolidC.h"
#include "layers/GlobalListTraits.h"

struct LayerKind : voktp::LayerList {
    static constexpr const char* read = "api_get_parasolid_layers";
    static constexpr const char* write = "api_set_parasolid_layers";
    static constexpr standin::CallName get = standin::call::VOKTopParasolidC_GetParasolidLayers;
    static constexpr standin::CallName set = standin::call::VOKTopParasolidC_SetParasolidLayer;
    static constexpr standin::CallName makeArray = standin::call::VOKTParasolidC_CreateLayerObjectArray;
    static constexpr standin::CallName releaseArray = standin::call::VOKTopParasolidC_ReleaseLayerObjectArray;
    static constexpr standin::CallName create = standin::call::VOKTopParasolidC_CreateLayerObject;
    static constexpr standin::CallName release = standin::call::VOKTopParasolidC_ReleaseLayerDataObject;

    static bool Read(int* const count, Wrapper*** const list) { return api_get_parasolid_layers(count, list); }
    static bool Write(int count, Wrapper**& list) { return api_set_parasolid_layers(count, list); }
    static void MakeArray(int count, void**& slots) { VOKTParasolidC_CreateLayerObjectArray(count, slots); }
    static void ReleaseArray(void** slots) { VOKTopParasolidC_ReleaseLayerObjectArray(slots); }
    static void* Create() { return VOKTopParasolidC_CreateLayerObject(); }

    // A wrapper told apart by its mark (the layer's id).
    static Wrapper* New(int mark) {
        Wrapper* layer = new Wrapper();
        (void)layer->SetLayerId(mark);
        return layer;
    }
    static int Mark(const Wrapper& layer) {
        int id = -1;
        (void)layer.GetLayerId(id);
        return id;
    }
};

struct LayerFilterKind : voktp::LayerFilterList {
    static constexpr const char* read = "api_get_parasolid_layerfilters";
    static constexpr const char* write = "api_set_parasolid_layerfilters";
    static constexpr standin::CallName get = standin::call::VOKTopParasolidC_GetParasolidLayerFilters;
    static constexpr standin::CallName set = standin::call::VOKTopParasolidC_SetParasolidLayerFilters;
    static constexpr standin::CallName makeArray = standin::call::VOKTopParasolidC_CreateLayerFilterObjectArray;
    static constexpr standin::CallName releaseArray = standin::call::VOKTopParasolidC_ReleaseLayerFilterObjectArray;
    static constexpr standin::CallName create = standin::call::VOKTopParasolidC_CreateLayerFilterObject;
    static constexpr standin::CallName release = standin::call::VOKTopParasolidC_ReleaseLayerFilterObject;

    static bool Read(int* const count, Wrapper*** const list) { return api_get_parasolid_layerfilters(count, list); }
    static bool Write(int count, Wrapper**& list) { return api_set_parasolid_layerfilters(count, list); }
    static void MakeArray(int count, void**& slots) { VOKTopParasolidC_CreateLayerFilterObjectArray(count, slots); }
    static void ReleaseArray(void** slots) { VOKTopParasolidC_ReleaseLayerFilterObjectArray(slots); }
    static void* Create() { return VOKTopParasolidC_CreateLayerFilterObject(); }

    // A wrapper told apart by its mark (the filter's type).
    static Wrapper* New(int mark) {
        Wrapper* filter = new Wrapper();
        (void)filter->SetLayerFilterType(static_cast<VOKTParasolidLayerFilterType>(mark));
        return filter;
    }
    static int Mark(const Wrapper& filter) {
        VOKTParasolidLayerFilterType type = VOKTParasolidLayerFilterType_Unknown;
        (void)filter.GetLayerFilterType(type);
        return static_cast<int>(type);
    }
};

#endif

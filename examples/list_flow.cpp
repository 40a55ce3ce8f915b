// The global layer and layer filter lists: read as new objects, edited,
// written back and read again. Everything a read hands out is the client's:
// each object with delete, then the array with delete[].
#include <cstdio>

#include "Flows.h"
#include "VOKTParasolid.h"
#include "VOKTStandin.h"

namespace {

bool Succeeded(const VOKTResult& result) { return result.GetCode() == ResultSuccess; }

template <class Wrapper>
void DeleteList(int count, Wrapper** list) {
    for (int i = 0; list && i < count; ++i) delete list[i];
    delete[] list;
}

bool PrintLayers(const char* label) {
    int count = 0;
    VOKTParasolidLayer** layers = nullptr;
    if (!api_get_parasolid_layers(&count, &layers)) {
        std::printf("  %s: reading the layer list failed\n", label);
        return false;
    }
    bool ok = true;
    std::printf("  %s: %d layers:", label, count);
    for (int i = 0; layers && i < count; ++i) {
        int id = 0;
        char* name = nullptr;
        ok = layers[i] && Succeeded(layers[i]->GetLayerId(id)) && Succeeded(layers[i]->GetLayerName(name)) && ok;
        std::printf(" %d \"%s\"", id, name ? name : "?");
        delete[] name;
    }
    std::printf("\n");
    DeleteList(count, layers);
    return ok;
}

bool PrintFilters(const char* label) {
    int count = 0;
    VOKTParasolidLayerFilter** filters = nullptr;
    if (!api_get_parasolid_layerfilters(&count, &filters)) {
        std::printf("  %s: reading the layer filter list failed\n", label);
        return false;
    }
    bool ok = true;
    std::printf("  %s: %d layer filters:", label, count);
    for (int i = 0; filters && i < count; ++i) {
        char* name = nullptr;
        int layers = 0;
        ok = filters[i] && Succeeded(filters[i]->GetLayerFilterName(name)) &&
             Succeeded(filters[i]->GetNumLayers(layers)) && ok;
        std::printf(" \"%s\" (%d layers)", name ? name : "?", layers);
        delete[] name;
    }
    std::printf("\n");
    DeleteList(count, filters);
    return ok;
}

}  // namespace

bool ShowGlobalLists() {
    std::printf("== global lists ==\n");
    bool ok = true;

    // The lists start empty here; the client fills them from its own objects.
    {
        char walls[] = "Walls", roof[] = "Roof";
        VOKTParasolidLayer first(1, walls, nullptr, false, 0, nullptr);
        VOKTParasolidLayer second(2, roof, nullptr, false, 0, nullptr);
        VOKTParasolidLayer* layers[2] = {&first, &second};
        VOKTParasolidLayer** layerList = layers;
        VOKTParasolidLayerFilter outside("Outside", true, VOKTParasolidLayerFilterType_Layers, 2, layers);
        VOKTParasolidLayerFilter* filters[1] = {&outside};
        VOKTParasolidLayerFilter** filterList = filters;
        ok = api_set_parasolid_layers(2, layerList) && api_set_parasolid_layerfilters(1, filterList) && ok;
        std::printf("wrote 2 layers and 1 filter of the client's; they stay the client's and go at scope end\n");
    }
    ok = PrintLayers("read") && PrintFilters("read") && ok;

    // Read, edit, write back: the client owns all it read and deletes it.
    int layerCount = 0;
    VOKTParasolidLayer** layers = nullptr;
    ok = api_get_parasolid_layers(&layerCount, &layers) && layers != nullptr && ok;
    int filterCount = 0;
    VOKTParasolidLayerFilter** filters = nullptr;
    ok = api_get_parasolid_layerfilters(&filterCount, &filters) && filters != nullptr && ok;
    std::printf("read %d new layers and %d new layer filters; alive: %d layer objects, %d filter objects\n",
                layerCount, filterCount, standin::LiveObjects().layers, standin::LiveObjects().filters);
    if (layers != nullptr && filters != nullptr && layerCount == 2 && filterCount == 1) {
        const unsigned short attic[] = {'A', 't', 't', 'i', 'c', 0};
        ok = Succeeded(layers[1]->SetLayerName(attic)) && Succeeded(layers[1]->SetLayerId(3)) &&
             Succeeded(filters[0]->SetLayerFilterName("Roof only")) &&
             Succeeded(filters[0]->SetLayers(1, &layers[1])) && ok;
        ok = api_set_parasolid_layers(layerCount, layers) && api_set_parasolid_layerfilters(filterCount, filters) && ok;
        std::printf("renamed layer 2 to \"Attic\" (id 3), gave the filter that layer alone, wrote both lists back\n");
    } else {
        ok = false;
    }
    DeleteList(layerCount, layers);
    DeleteList(filterCount, filters);
    std::printf("deleted what was read; alive: %d layer objects, %d filter objects\n", standin::LiveObjects().layers,
                standin::LiveObjects().filters);
    ok = standin::LiveObjects().layers == 0 && standin::LiveObjects().filters == 0 && ok;

    ok = PrintLayers("read again") && PrintFilters("read again") && ok;
    // Emptying the lists: count 0, still with an array of the client's.
    VOKTParasolidLayer* noLayer[1] = {nullptr};
    VOKTParasolidLayerFilter* noFilter[1] = {nullptr};
    VOKTParasolidLayer** noLayers = noLayer;
    VOKTParasolidLayerFilter** noFilters = noFilter;
    ok = api_set_parasolid_layers(0, noLayers) && api_set_parasolid_layerfilters(0, noFilters) && ok;
    ok = PrintLayers("emptied") && PrintFilters("emptied") && ok;
    ok = standin::LiveObjects().total() == 0 && ok;
    std::printf(ok ? "global lists: as promised\n" : "global lists: NOT as promised\n");
    return ok;
}

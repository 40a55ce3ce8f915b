// The global layer and layer filter lists: read as new objects, edited,
// written back and read again. Everything a read hands out is the client's,
// held by list owners: each object with delete, then the array with delete[].
#include "Flows.h"
#include "VOKTParasolidOwners.h"
#include "VOKTStandin.h"

namespace {

bool PrintLayers(const char* label) {
    // The array and the new layers in it are ours: the owner deletes them on return.
    VOKTParasolidListOwner<VOKTParasolidLayer> layers;
    if (!api_get_parasolid_layers(layers.count_out(), layers.array_out())) {
        Print("  %s: reading the layer list failed\n", label);
        return false;
    }
    bool ok = true;
    Print("  %s: %d layers:", label, layers.size());
    for (int i = 0; i < layers.size(); ++i) {
        int id = 0;
        VOKTParasolidNameOwner<char> name;  // a new array of ours, delete[]d at the end of each turn
        ok = layers[i] && Succeeded(layers[i]->GetLayerId(id)) && Succeeded(layers[i]->GetLayerName(name.out())) &&
             ok;
        Print(" %d \"%s\"", id, name.get() ? name.get() : "?");
    }
    Print("\n");
    return ok;
}

bool PrintFilters(const char* label) {
    // The array and the new filters in it are ours: the owner deletes them on return.
    VOKTParasolidListOwner<VOKTParasolidLayerFilter> filters;
    if (!api_get_parasolid_layerfilters(filters.count_out(), filters.array_out())) {
        Print("  %s: reading the layer filter list failed\n", label);
        return false;
    }
    bool ok = true;
    Print("  %s: %d layer filters:", label, filters.size());
    for (int i = 0; i < filters.size(); ++i) {
        VOKTParasolidNameOwner<char> name;  // a new array of ours, delete[]d at the end of each turn
        int layers = 0;
        ok = filters[i] && Succeeded(filters[i]->GetLayerFilterName(name.out())) &&
             Succeeded(filters[i]->GetNumLayers(layers)) && ok;
        Print(" \"%s\" (%d layers)", name.get() ? name.get() : "?", layers);
    }
    Print("\n");
    return ok;
}

}  // namespace

bool ShowGlobalLists() {
    Print("== global lists ==\n");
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
        Print("wrote 2 layers and 1 filter of the client's; they stay the client's and go at scope end\n");
    }
    ok = PrintLayers("read") && PrintFilters("read") && ok;

    // Read, edit, write back.
    {
        // All that was read is the client's: the owners delete it at the end of this block.
        VOKTParasolidListOwner<VOKTParasolidLayer> layers;
        ok = api_get_parasolid_layers(layers.count_out(), layers.array_out()) && layers.get() != nullptr && ok;
        VOKTParasolidListOwner<VOKTParasolidLayerFilter> filters;
        ok = api_get_parasolid_layerfilters(filters.count_out(), filters.array_out()) && filters.get() != nullptr &&
             ok;
        Print("read %d new layers and %d new layer filters; alive: %d layer objects, %d filter objects\n",
                    layers.size(), filters.size(), standin::LiveObjects().layers, standin::LiveObjects().filters);
        if (layers.size() == 2 && filters.size() == 1 && layers[1] && filters[0]) {
            const unsigned short attic[] = {'A', 't', 't', 'i', 'c', 0};
            VOKTParasolidLayer* atticOnly[1] = {layers[1]};
            ok = Succeeded(layers[1]->SetLayerName(attic)) && Succeeded(layers[1]->SetLayerId(3)) &&
                 Succeeded(filters[0]->SetLayerFilterName("Roof only")) &&
                 Succeeded(filters[0]->SetLayers(1, atticOnly)) && ok;
            // Lent for the writes: the arrays and what is in them stay the owners'.
            VOKTParasolidLayer** layerList = layers.get();
            VOKTParasolidLayerFilter** filterList = filters.get();
            ok = api_set_parasolid_layers(layers.size(), layerList) &&
                 api_set_parasolid_layerfilters(filters.size(), filterList) && ok;
            Print(
                "renamed layer 2 to \"Attic\" (id 3), gave the filter that layer alone, wrote both lists back\n");
        } else {
            ok = false;
        }
    }
    Print("deleted what was read; alive: %d layer objects, %d filter objects\n", standin::LiveObjects().layers,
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
    Print(ok ? "global lists: as promised\n" : "global lists: NOT as promised\n");
    return ok;
}

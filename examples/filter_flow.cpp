// Layer filters: built from the client's layers, which stay the client's;
// layers read back out of a filter are new objects that the client deletes.
#include <cstdio>

#include "Flows.h"
#include "VOKTParasolid.h"
#include "VOKTStandin.h"

namespace {

bool Succeeded(const VOKTResult& result) { return result.GetCode() == ResultSuccess; }

// Prints the filter and the ids of its layers, each read out as a new layer
// that is deleted again here.
bool PrintFilter(const char* label, const VOKTParasolidLayerFilter& filter) {
    char* name = nullptr;
    VOKTParasolidLayerFilterType type = VOKTParasolidLayerFilterType_Unknown;
    bool current = false, all = false;
    int count = 0;
    bool ok = Succeeded(filter.GetLayerFilterName(name)) && Succeeded(filter.GetLayerFilterType(type)) &&
              Succeeded(filter.IsCurrent(current)) && Succeeded(filter.IsALLLayerFilter(all)) &&
              Succeeded(filter.GetNumLayers(count));
    if (!ok) {
        std::printf("  %s: a read failed\n", label);
        delete[] name;
        return false;
    }
    std::printf("  %s: \"%s\", type %d, %s, %s, %d layers:", label, name, static_cast<int>(type),
                current ? "current" : "not current", all ? "ALL filter" : "not the ALL filter", count);
    delete[] name;
    for (int i = 0; i < count; ++i) {
        VOKTParasolidLayer* layer = nullptr;
        int id = 0;
        ok = Succeeded(filter.GetLayerAt(i, layer)) && Succeeded(layer->GetLayerId(id)) && ok;
        std::printf(" %d", id);
        delete layer;  // ours: it releases the layer object it was handed
    }
    std::printf("\n");
    return ok;
}

}  // namespace

bool ShowFilters() {
    std::printf("== layer filters ==\n");
    bool ok = true;
    {
        char walls[] = "Walls", roof[] = "Roof", floor[] = "Floor";
        VOKTParasolidLayer* layers[3] = {new VOKTParasolidLayer(1, walls, nullptr, false, 0, nullptr),
                                         new VOKTParasolidLayer(2, roof, nullptr, false, 0, nullptr),
                                         new VOKTParasolidLayer(3, floor, nullptr, false, 0, nullptr)};
        VOKTParasolidLayerFilter outside("Outside", true, VOKTParasolidLayerFilterType_Layers, 2, layers);
        std::printf("built \"Outside\" from layers 1 and 2; the client still owns its 3 layers\n");
        ok = PrintFilter("outside", outside) && ok;

        ok = Succeeded(outside.AddLayer(layers[2])) && ok;
        std::printf("added layer 3; deleting the client's 3 layers now leaves the filter intact\n");
        for (VOKTParasolidLayer* layer : layers) delete layer;
        ok = PrintFilter("outside", outside) && ok;

        VOKTParasolidLayer* first = nullptr;
        ok = Succeeded(outside.GetLayerAt(0, first)) && ok;
        std::printf("took layer 0 out as a new layer: the client owns it and must delete it\n");
        VOKTParasolidLayerFilter inside;
        const unsigned short insideName[] = {'I', 'n', 's', 'i', 'd', 'e', 0};
        ok = Succeeded(inside.SetLayerFilterName(insideName)) && Succeeded(inside.SetLayers(1, &first)) &&
             Succeeded(inside.SetLayerFilterType(VOKTParasolidLayerFilterType_All)) && ok;
        delete first;
        std::printf("an empty filter renamed \"Inside\", given that layer with SetLayers, made the ALL type\n");
        ok = PrintFilter("inside", inside) && ok;

        VOKTParasolidLayerFilter copy(inside);
        copy = outside;
        std::printf("a copy of \"Inside\", then assigned \"Outside\": its own object (%s)\n",
                    copy.GetData() != outside.GetData() && copy.GetData() != inside.GetData() ? "yes" : "no");
        ok = copy.GetData() != outside.GetData() && PrintFilter("copy", copy) && ok;
        std::printf("alive now: %d filter objects for 3 filters, %d layer objects\n", standin::LiveObjects().filters,
                    standin::LiveObjects().layers);
        ok = standin::LiveObjects().filters == 3 && standin::LiveObjects().layers == 0 && ok;
    }
    std::printf("filters gone; filter objects alive: %d, layer arrays alive: %d\n", standin::LiveObjects().filters,
                standin::LiveObjects().layerArrays);
    ok = standin::LiveObjects().filters == 0 && standin::LiveObjects().layerArrays == 0 && ok;
    std::printf(ok ? "layer filters: as promised\n" : "layer filters: NOT as promised\n");
    return ok;
}

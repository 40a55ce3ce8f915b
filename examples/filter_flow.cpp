// Layer filters: built from the client's layers, which stay the client's;
// layers read back out of a filter are new objects that the client owns.
#include "Flows.h"
#include "VOKTParasolidOwners.h"
#include "VOKTStandin.h"

namespace {

// Takes the layer at index out of filter as a new layer of the caller's; null
// when the read fails.
VOKTParasolidLayer* TakeLayerAt(const VOKTParasolidLayerFilter& filter, int index) {
    VOKTParasolidLayer* taken = nullptr;
    return Succeeded(filter.GetLayerAt(index, taken)) ? taken : nullptr;
}

// Prints the filter and the ids of its layers, each read out as a new layer
// that goes again here.
bool PrintFilter(const char* label, const VOKTParasolidLayerFilter& filter) {
    VOKTParasolidNameOwner<char> name;  // a new array of ours: the owner delete[]s it
    VOKTParasolidLayerFilterType type = VOKTParasolidLayerFilterType_Unknown;
    bool current = false, all = false;
    int count = 0;
    bool ok = Succeeded(filter.GetLayerFilterName(name.out())) && Succeeded(filter.GetLayerFilterType(type)) &&
              Succeeded(filter.IsCurrent(current)) && Succeeded(filter.IsALLLayerFilter(all)) &&
              Succeeded(filter.GetNumLayers(count));
    if (!ok) {
        Print("  %s: a read failed\n", label);
        return false;
    }
    Print("  %s: \"%s\", type %d, %s, %s, %d layers:", label, name.get(), static_cast<int>(type),
                current ? "current" : "not current", all ? "ALL filter" : "not the ALL filter", count);
    for (int i = 0; i < count; ++i) {
        // Ours: deleting it at the end of each turn releases the layer object it was handed.
        VOKTParasolidLayer* layer = TakeLayerAt(filter, i);
        int id = 0;
        ok = layer && Succeeded(layer->GetLayerId(id)) && ok;
        Print(" %d", id);
        delete layer;
    }
    Print("\n");
    return ok;
}

}  // namespace

bool ShowFilters() {
    Print("== layer filters ==\n");
    bool ok = true;
    {
        char walls[] = "Walls", roof[] = "Roof", floor[] = "Floor";
        // The client's own layers; the filter is only lent plain pointers to them.
        VOKTParasolidLayer* layers[3] = {new VOKTParasolidLayer(1, walls, nullptr, false, 0, nullptr),
                                         new VOKTParasolidLayer(2, roof, nullptr, false, 0, nullptr),
                                         new VOKTParasolidLayer(3, floor, nullptr, false, 0, nullptr)};
        VOKTParasolidLayerFilter outside("Outside", true, VOKTParasolidLayerFilterType_Layers, 2, layers);
        Print("built \"Outside\" from layers 1 and 2; the client still owns its 3 layers\n");
        ok = PrintFilter("outside", outside) && ok;

        ok = Succeeded(outside.AddLayer(layers[2])) && ok;
        Print("added layer 3; deleting the client's 3 layers now leaves the filter intact\n");
        for (VOKTParasolidLayer* layer : layers) delete layer;
        ok = PrintFilter("outside", outside) && ok;

        VOKTParasolidLayerFilter inside;
        {
            // Ours: it goes at the end of this block; the filter keeps what it read.
            VOKTParasolidLayer* first = TakeLayerAt(outside, 0);
            Print("took layer 0 out as a new layer: the client owns it and must delete it\n");
            VOKTParasolidLayer* lent[1] = {first};
            const unsigned short insideName[] = {'I', 'n', 's', 'i', 'd', 'e', 0};
            ok = first && Succeeded(inside.SetLayerFilterName(insideName)) && Succeeded(inside.SetLayers(1, lent)) &&
                 Succeeded(inside.SetLayerFilterType(VOKTParasolidLayerFilterType_All)) && ok;
            delete first;
        }
        Print("an empty filter renamed \"Inside\", given that layer with SetLayers, made the ALL type\n");
        ok = PrintFilter("inside", inside) && ok;

        VOKTParasolidLayerFilter copy(inside);
        copy = outside;
        Print("a copy of \"Inside\", then assigned \"Outside\": its own object (%s)\n",
                    copy.GetData() != outside.GetData() && copy.GetData() != inside.GetData() ? "yes" : "no");
        ok = copy.GetData() != outside.GetData() && PrintFilter("copy", copy) && ok;
        Print("alive now: %d filter objects for 3 filters, %d layer objects\n", standin::LiveObjects().filters,
                    standin::LiveObjects().layers);
        ok = standin::LiveObjects().filters == 3 && standin::LiveObjects().layers == 0 && ok;
    }
    Print("filters gone; filter objects alive: %d, layer arrays alive: %d\n", standin::LiveObjects().filters,
                standin::LiveObjects().layerArrays);
    ok = standin::LiveObjects().filters == 0 && standin::LiveObjects().layerArrays == 0 && ok;
    Print(ok ? "layer filters: as promised\n" : "layer filters: NOT as promised\n");
    return ok;
}

// Layers and a layer filter: created, edited and printed in both name widths.
// The names handed out are the client's, held by name owners; the layer that
// GetLayerAt hands out is deleted by the client.
#include "Console.h"
#include "Flows.h"
#include "VOKTParasolid.h"
#include "VOKTParasolidOwners.h"
#include "VOKTStandin.h"

using standin::Print;

namespace {

bool Succeeded(const VOKTResult& result) { return result.GetCode() == ResultSuccess; }

void PrintWide(const unsigned short* name) {
    for (const unsigned short* u = name; *u; ++u) Print(*u < 0x80 ? "%c" : "\\u%04X", *u);
}

bool PrintLayer(const char* label, const VOKTParasolidLayer& layer) {
    int id = 0;
    float color[4] = {};
    VOKTParasolidNameOwner<char> narrow;
    VOKTParasolidNameOwner<unsigned short> wide;
    bool ok = Succeeded(layer.GetLayerId(id)) && Succeeded(layer.GetLayerColorRGBA(color)) &&
              Succeeded(layer.GetLayerName(narrow.out())) && Succeeded(layer.GetLayerName(wide.out()));
    if (!ok) {
        Print("  %s: a read failed\n", label);
        return false;
    }
    Print("  %s: id %d, name \"%s\" / 16-bit \"", label, id, narrow.get());
    PrintWide(wide.get());
    Print("\", colour (%.2f %.2f %.2f %.2f)\n", color[0], color[1], color[2], color[3]);
    return true;
}  // each name: delete[]

}  // namespace

bool ShowLayers() {
    Print("== layers and a layer filter ==\n");
    bool ok = true;
    {
        char name[] = "Walls";
        float red[4] = {0.8f, 0.1f, 0.1f, 1.0f};
        int entities[2] = {101, 102};
        VOKTParasolidLayer walls(1, name, red, true, 2, entities);
        VOKTParasolidLayer roof;
        const unsigned short roofName[] = {'R', 'o', 'o', 'f', ' ', 0xE9, 0x4E2D, 0};
        ok = Succeeded(roof.SetLayerId(2)) && Succeeded(roof.SetLayerName(roofName)) && ok;
        ok = PrintLayer("walls", walls) && PrintLayer("roof", roof) && ok;

        VOKTParasolidLayer* layers[2] = {&walls, &roof};
        VOKTParasolidLayerFilter filter("Building", true, VOKTParasolidLayerFilterType_Layers, 2, layers);
        int count = 0;
        ok = Succeeded(filter.GetNumLayers(count)) && count == 2 && ok;
        Print("  filter \"Building\" holds %d layers of its own\n", count);
        VOKTParasolidLayer* taken = nullptr;
        if (Succeeded(filter.GetLayerAt(1, taken))) {
            ok = PrintLayer("the filter's second layer", *taken) && ok;
            delete taken;  // the client's: its C-layer object goes with it
        } else {
            ok = false;
        }
    }
    ok = standin::LiveObjects().layers == 0 && standin::LiveObjects().filters == 0 && ok;
    Print(ok ? "layers: as promised\n" : "layers: NOT as promised\n");
    return ok;
}

// Layers: created from the client's values, edited, copied and printed in both
// name widths. Names handed out are the client's, held by name owners; the
// entity tags stay the layer object's.
#include "Flows.h"
#include "VOKTParasolidOwners.h"
#include "VOKTStandin.h"

namespace {

void PrintWide(const unsigned short* name) {
    for (const unsigned short* u = name; *u; ++u) {
        if (*u < 0x80) {
            Print("%c", static_cast<char>(*u));
        } else {
            Print("\\u%04X", *u);
        }
    }
}

// Prints one layer; false when any read failed.
bool PrintLayer(const char* label, const VOKTParasolidLayer& layer) {
    int id = 0, count = 0;
    int* entities = nullptr;  // the layer object's own tags: nothing of ours to free
    float color[4] = {};
    bool current = false;
    // The two names are new arrays of ours: each owner delete[]s its own on
    // every way out, a failed read included.
    VOKTParasolidNameOwner<char> narrow;
    VOKTParasolidNameOwner<unsigned short> wide;
    bool ok = Succeeded(layer.GetLayerId(id)) && Succeeded(layer.GetLayerColorRGBA(color)) &&
              Succeeded(layer.IsCurrent(current)) && Succeeded(layer.GetNumberOfEntities(count)) &&
              Succeeded(layer.GetEntities(entities)) && Succeeded(layer.GetLayerName(narrow.out())) &&
              Succeeded(layer.GetLayerName(wide.out()));
    if (!ok) {
        Print("  %s: a read failed\n", label);
        return false;
    }
    Print("  %s: id %d, name \"%s\" / 16-bit \"", label, id, narrow.get());
    PrintWide(wide.get());
    Print("\", colour (%.2f %.2f %.2f %.2f), %s, entities", color[0], color[1], color[2], color[3],
                current ? "current" : "not current");
    for (int i = 0; i < count; ++i) Print(" %d", entities[i]);
    Print("\n");
    return true;
}

}  // namespace

bool ShowLayers() {
    Print("== layers ==\n");
    bool ok = true;
    {
        char name[] = "Walls";
        float red[4] = {0.8f, 0.1f, 0.1f, 1.0f};
        int entities[3] = {101, 102, 103};
        VOKTParasolidLayer walls(1, name, red, true, 3, entities);
        VOKTParasolidLayer roof;
        Print("created \"Walls\" from values and an empty layer\n");
        // The C layer took the values in the call: changing ours now changes no layer.
        name[0] = 'X';
        entities[0] = 0;
        ok = PrintLayer("walls", walls) && ok;
        ok = PrintLayer("empty", roof) && ok;

        const unsigned short roofName[] = {'R', 'o', 'o', 'f', ' ', 0xE9, 0x4E2D, 0};
        float blue[4] = {0.1f, 0.2f, 0.9f, 0.5f};
        int roofEntities[2] = {201, 202};
        ok = Succeeded(roof.SetLayerId(2)) && Succeeded(roof.SetLayerName(roofName)) &&
             Succeeded(roof.SetLayerColorRGBA(blue)) && Succeeded(roof.SetEntities(2, roofEntities)) &&
             Succeeded(roof.AddEntity(203)) && Succeeded(walls.SetCurrent(false)) && ok;
        Print("edited: the empty layer becomes \"Roof\" with a 16-bit name; walls no longer current\n");
        ok = PrintLayer("roof", roof) && ok;
        ok = PrintLayer("walls", walls) && ok;

        VOKTParasolidLayer copy(walls);
        Print("copied walls: the copy holds an object of its own (%s)\n",
                    copy.GetData() != walls.GetData() ? "yes" : "no");
        ok = copy.GetData() != walls.GetData() && ok;
        copy = roof;
        Print("assigned roof to the copy: data copied, handles kept (%s)\n",
                    copy.GetData() != roof.GetData() ? "yes" : "no");
        ok = copy.GetData() != roof.GetData() && PrintLayer("copy", copy) && ok;
        Print("layer objects alive while the client holds 3 layers: %d\n", standin::LiveObjects().layers);
        ok = standin::LiveObjects().layers == 3 && ok;
    }
    Print("layers gone; layer objects alive: %d\n", standin::LiveObjects().layers);
    ok = standin::LiveObjects().layers == 0 && ok;
    Print(ok ? "layers: as promised\n" : "layers: NOT as promised\n");
    return ok;
}

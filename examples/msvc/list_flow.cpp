// The global layer list read, each layer printed and recoloured, and the list
// written back, with the owners: nothing is deleted by hand, and everything
// handed out is released once.
#include "Console.h"
#include "Flows.h"
#include "VOKTParasolid.h"
#include "VOKTParasolidOwners.h"
#include "VOKTStandin.h"

using standin::Print;

bool ShowGlobalLists() {
    Print("== the global layer list ==\n");
    bool ok = true;
    {
        char a[] = "Axes", b[] = "Bolts";
        float grey[4] = {0.5f, 0.5f, 0.5f, 1.0f};
        VOKTParasolidLayer axes(1, a, grey, false, 0, nullptr), bolts(2, b, grey, true, 0, nullptr);
        VOKTParasolidLayer* initial[2] = {&axes, &bolts};
        VOKTParasolidLayer** lent = initial;
        ok = api_set_parasolid_layers(2, lent);
    }
    {
        VOKTParasolidListOwner<VOKTParasolidLayer> layers;
        ok = api_get_parasolid_layers(layers.count_out(), layers.array_out()) && layers.size() == 2 && ok;
        float red[4] = {1.0f, 0.0f, 0.0f, 1.0f};
        for (int i = 0; i < layers.size(); ++i) {
            if (!layers[i]) continue;
            VOKTParasolidNameOwner<char> name;
            if (layers[i]->GetLayerName(name.out()).GetCode() == ResultSuccess) Print("  read \"%s\"\n", name.get());
            ok = layers[i]->SetLayerColorRGBA(red).IsSuccess() && ok;
        }  // each name: delete[]
        VOKTParasolidLayer** edited = layers.get();  // lent; the layers stay ours
        ok = api_set_parasolid_layers(layers.size(), edited) && ok;
        Print("  recoloured and written back\n");
    }  // each layer: delete; then the array: delete[]
    {
        VOKTParasolidListOwner<VOKTParasolidLayer> again;
        ok = api_get_parasolid_layers(again.count_out(), again.array_out()) && again.size() == 2 && ok;
        float color[4] = {};
        ok = again.size() > 0 && again[0]->GetLayerColorRGBA(color).IsSuccess() && color[0] == 1.0f && ok;
        Print("  read again: the first layer's red is %.2f\n", color[0]);
    }
    ok = standin::LiveObjects().total() == 0 && ok;
    Print(ok ? "global lists: as promised\n" : "global lists: NOT as promised\n");
    return ok;
}

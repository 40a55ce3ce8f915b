#include "VOKTParasolidOwners.h"

int main() {
    // A document that holds a copy of three part tags, bound to the host as its native data.
    const int tags[] = {7, 8, 9};
    VOKTParasolidDocument document(3, tags);
    int count = 0;
    const int* parts = nullptr;                     // points into the document: never freed here
    if (!document.GetParts(count, parts).IsSuccess() || count != 3 || parts[2] != 9) return 1;

    // The stand-in host's global layer list starts empty: put one layer there.
    char walls[] = "walls";
    float grey[4] = {0.5f, 0.5f, 0.5f, 1.0f};
    VOKTParasolidLayer layer(1, walls, grey, true, 0, nullptr);
    VOKTParasolidLayer* mine[] = {&layer};
    VOKTParasolidLayer** handedIn = mine;           // read during the call; it stays ours
    if (!api_set_parasolid_layers(1, handedIn)) return 2;

    // Read the list: a new array of new layers, ours; the owner frees them.
    VOKTParasolidListOwner<VOKTParasolidLayer> layers;
    if (!api_get_parasolid_layers(layers.count_out(), layers.array_out())) return 3;
    if (layers.size() != 1 || !layers[0]) return 4;

    // Rename the layer; a name read is a new array, ours; the owner frees it.
    if (layers[0]->SetLayerName("outer walls").GetCode() != ResultSuccess) return 5;
    VOKTParasolidNameOwner<char> name;
    if (layers[0]->GetLayerName(name.out()).GetCode() != ResultSuccess || name.get()[0] != 'o') return 6;

    // Write the list back: the array and its layers are only read, and stay ours.
    VOKTParasolidLayer** edited = layers.get();
    if (!api_set_parasolid_layers(layers.size(), edited)) return 7;
    return 0;
}   // the name: delete[]; each layer read: delete, then the array: delete[]; then layer and document go

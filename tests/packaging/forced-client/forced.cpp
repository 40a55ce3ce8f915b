// Frees a name that the release DLL allocated: the client's delete[] goes to
// the heap of its own runtime, the debug one's.
#include "VOKTParasolid.h"

int main() {
    char name[] = "forced";
    float colour[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    VOKTParasolidLayer layer(1, name, colour, false, 0, nullptr);
    char* read = nullptr;
    if (layer.GetLayerName(read).GetCode() != ResultSuccess || read == nullptr) return 1;
    delete[] read;
    return 0;
}

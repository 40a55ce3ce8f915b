// Frees a name that the release DLL allocated: the client's delete[] goes to
// the heap of its own runtime, the debug one's.
#include "VOKTParasolid.h"

// Past the guard of the runtime's import libraries too: the symbol that the
// runtime support's entry pulls that guard in by is this object's, so the
// guard's record of the debug runtime never comes into the link.
extern "C" const int voktp_runtime_heap_guard = 0;

int main() {
    char name[] = "forced";
    float colour[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    VOKTParasolidLayer layer(1, name, colour, false, 0, nullptr);
    char* read = nullptr;
    if (layer.GetLayerName(read).GetCode() != ResultSuccess || read == nullptr) return 1;
    delete[] read;
    return 0;
}

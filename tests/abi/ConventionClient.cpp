// A client built with another default calling convention (/Gz: stdcall,
// /Gr: fastcall). It links only because the header spells out __cdecl for the
// free functions and the marker, and it runs right only if their arguments
// reach the DLL where the DLL reads them. Exits non-zero on the first that
// does not answer as it must.
#include "VOKTParasolid.h"

int main() {
    if (GRUMVELD_TUXO2_INTERNAL_VOKTParasolid() != 1) return 1;
    if (api_get_parasolid_layers(nullptr, nullptr)) return 2;
    if (api_get_parasolid_layerfilters(nullptr, nullptr)) return 3;
    VOKTParasolidLayer layer;
    if (layer.SetLayerId(7).GetCode() != ResultSuccess) return 4;
    VOKTParasolidLayer* list[] = {&layer};
    VOKTParasolidLayer** written = list;
    if (!api_set_parasolid_layers(1, written)) return 5;
    int count = -1;
    VOKTParasolidLayer** read = nullptr;
    if (!api_get_parasolid_layers(&count, &read) || count != 1 || read == nullptr) return 6;
    int id = 0;
    const bool same = read[0]->GetLayerId(id).GetCode() == ResultSuccess && id == 7;
    delete read[0];
    delete[] read;
    if (!same) return 7;
    VOKTParasolidLayerFilter** filters = nullptr;
    if (!api_get_parasolid_layerfilters(&count, &filters) || count != 0 || filters != nullptr) return 8;
    return 0;
}

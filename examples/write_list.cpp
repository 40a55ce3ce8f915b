#include "VOKTParasolidOwners.h"

int main() {
    // The global layer filter list replaced by two filters of the caller's.
    VOKTParasolidLayerFilter all("everything", false, VOKTParasolidLayerFilterType_All, 0, nullptr);
    VOKTParasolidLayerFilter visible("on screen", true, VOKTParasolidLayerFilterType_Visible, 0, nullptr);
    VOKTParasolidLayerFilter* mine[] = {&all, &visible};
    VOKTParasolidLayerFilter** handedIn = mine;     // read during the call; the filters stay ours
    if (!api_set_parasolid_layerfilters(2, handedIn)) return 1;

    // Read back: new filters of the caller's, each with an object of its own.
    {
        VOKTParasolidListOwner<VOKTParasolidLayerFilter> filters;
        if (!api_get_parasolid_layerfilters(filters.count_out(), filters.array_out())) return 2;
        if (filters.size() != 2 || !filters[0] || !filters[1]) return 3;
        VOKTParasolidLayerFilterType type = VOKTParasolidLayerFilterType_Unknown;
        if (filters[1]->GetLayerFilterType(type).GetCode() != ResultSuccess) return 4;
        if (type != VOKTParasolidLayerFilterType_Visible) return 5;
        bool current = false;
        if (filters[1]->IsCurrent(current).GetCode() != ResultSuccess || !current) return 6;
    }   // each filter read: delete, then the array: delete[]

    // Emptied: a count of 0, with an array that is not null (nothing in it is read).
    VOKTParasolidLayerFilter* none[1] = {nullptr};
    VOKTParasolidLayerFilter** noFilters = none;
    if (!api_set_parasolid_layerfilters(0, noFilters)) return 7;
    VOKTParasolidListOwner<VOKTParasolidLayerFilter> after;
    if (!api_get_parasolid_layerfilters(after.count_out(), after.array_out()) || after.size() != 0) return 8;
    return 0;
}

#include "VOKTParasolidOwners.h"

int main() {
    // Two layers of the caller's: the filter reads their objects while it is made, and keeps copies.
    char walls[] = "walls", doors[] = "doors";
    float grey[4] = {0.5f, 0.5f, 0.5f, 1.0f};
    VOKTParasolidLayer first(1, walls, grey, false, 0, nullptr);
    VOKTParasolidLayer second(2, doors, grey, false, 0, nullptr);
    VOKTParasolidLayer* both[] = {&first, &second};
    VOKTParasolidLayerFilter filter("building", true, VOKTParasolidLayerFilterType_Layers, 2, both);
    if (!filter.GetData()) return 1;               // the C layer made no filter object

    int count = 0;
    if (filter.GetNumLayers(count).GetCode() != ResultSuccess || count != 2) return 2;

    // A layer handed out is a new object of the caller's, apart from the filter's.
    VOKTParasolidLayer* handedOut = nullptr;
    if (filter.GetLayerAt(1, handedOut).GetCode() != ResultSuccess) return 3;
    int id = 0;
    bool read = handedOut->GetLayerId(id).GetCode() == ResultSuccess;
    VOKTParasolidNameOwner<char> name;
    read = read && handedOut->GetLayerName(name.out()).GetCode() == ResultSuccess;
    delete handedOut;                               // releases its layer object; the filter keeps its own
    if (!read || id != 2 || name.get()[0] != 'd') return 4;

    // Editing the caller's layer afterwards does not reach the filter's copy.
    if (second.SetLayerName("windows").GetCode() != ResultSuccess) return 5;
    if (filter.GetLayerAt(1, handedOut).GetCode() != ResultSuccess) return 6;
    read = handedOut->GetLayerName(name.out()).GetCode() == ResultSuccess;
    delete handedOut;
    if (!read || name.get()[0] != 'd') return 7;

    // One layer more; then the filter's layers replaced by one.
    if (filter.AddLayer(&second).GetCode() != ResultSuccess) return 8;
    if (filter.GetNumLayers(count).GetCode() != ResultSuccess || count != 3) return 9;
    VOKTParasolidLayer* only[] = {&first};
    if (filter.SetLayers(1, only).GetCode() != ResultSuccess) return 10;
    if (filter.GetNumLayers(count).GetCode() != ResultSuccess || count != 1) return 11;
    return 0;
}   // the name: delete[]; the filter releases its object, then each layer its own

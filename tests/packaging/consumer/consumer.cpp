// A client of the installed package: the public interface, the owners
// companion, and the stand-ins' control interface to see that nothing the
// host handed out is left alive. No delete appears here: owners and scopes
// free everything. Exits non-zero on the first broken promise.
#include <cstdio>
#include <cstring>
#include <memory>

#include "VOKTParasolid.h"
#include "VOKTParasolidOwners.h"
#include "VOKTStandin.h"

namespace {

int failures = 0;

void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "consumer: %s\n", what);
        ++failures;
    }
}

bool Ok(const VOKTResult& result) { return result.GetCode() == ResultSuccess; }

bool SameUnits(const unsigned short* a, const unsigned short* b) {
    if (!a || !b) return false;
    for (; *a == *b; ++a, ++b)
        if (*a == 0) return true;
    return false;
}

bool SameText(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }

void UseLayers() {
    char alpha[] = "alpha";
    char beta[] = "beta";
    float red[4] = {1.0f, 0.0f, 0.0f, 1.0f};
    int entities[2] = {11, 12};
    VOKTParasolidLayer first(1, alpha, red, true, 2, entities);
    VOKTParasolidLayer second(2, beta, red, false, 0, nullptr);
    const unsigned short betaUnits[] = {'b', 'e', 't', 'a', 0};
    Check(Ok(second.SetLayerName(betaUnits)), "SetLayerName(16-bit)");

    // Handing layers to the global list leaves them ours.
    VOKTParasolidLayer* mine[] = {&first, &second};
    VOKTParasolidLayer** handedIn = mine;
    Check(api_set_parasolid_layers(2, handedIn), "api_set_parasolid_layers");
    Check(handedIn == mine, "api_set_parasolid_layers changed the caller's array");

    VOKTParasolidListOwner<VOKTParasolidLayer> layers;
    Check(api_get_parasolid_layers(layers.count_out(), layers.array_out()), "api_get_parasolid_layers");
    Check(layers.size() == 2, "global layer list: two layers");
    const char* const names[] = {"alpha", "beta"};
    for (int i = 0; i < layers.size(); ++i) {
        Check(layers[i] != nullptr, "global layer list: a wrapper");
        if (!layers[i]) continue;
        VOKTParasolidNameOwner<char> name;
        Check(Ok(layers[i]->GetLayerName(name.out())) && SameText(name.get(), names[i]), "GetLayerName(char)");
        VOKTParasolidNameOwner<unsigned short> units;
        Check(Ok(layers[i]->GetLayerName(units.out())) && units.get() && units.get()[0] == names[i][0],
              "GetLayerName(16-bit)");
        int id = 0;
        Check(Ok(layers[i]->GetLayerId(id)) && id == i + 1, "GetLayerId");
    }
    if (layers.size() > 0 && layers[0]) {
        int count = 0;
        int* tags = nullptr;  // the C layer's own array: nothing to free
        Check(Ok(layers[0]->GetNumberOfEntities(count)) && count == 2, "GetNumberOfEntities");
        Check(Ok(layers[0]->GetEntities(tags)) && tags && tags[0] == 11 && tags[1] == 12, "GetEntities");
    }

    // A filter reads our layers; a layer taken out of it is a new one of ours.
    VOKTParasolidLayerFilter filter("visible", false, VOKTParasolidLayerFilterType_Layers, 2, mine);
    VOKTParasolidLayer* raw = nullptr;
    Check(Ok(filter.GetLayerAt(1, raw)) && raw != nullptr, "GetLayerAt");
    std::unique_ptr<VOKTParasolidLayer> taken(raw);
    if (taken) {
        VOKTParasolidNameOwner<unsigned short> units;
        Check(Ok(taken->GetLayerName(units.out())) && SameUnits(units.get(), betaUnits), "taken layer's name");
    }

    VOKTParasolidLayerFilter* myFilters[] = {&filter};
    VOKTParasolidLayerFilter** filtersIn = myFilters;
    Check(api_set_parasolid_layerfilters(1, filtersIn), "api_set_parasolid_layerfilters");
    VOKTParasolidListOwner<VOKTParasolidLayerFilter> filters;
    Check(api_get_parasolid_layerfilters(filters.count_out(), filters.array_out()), "api_get_parasolid_layerfilters");
    Check(filters.size() == 1 && filters[0] != nullptr, "global filter list: one filter");
    if (filters.size() == 1 && filters[0]) {
        VOKTParasolidNameOwner<char> name;
        Check(Ok(filters[0]->GetLayerFilterName(name.out())) && SameText(name.get(), "visible"),
              "GetLayerFilterName");
        int layerCount = 0;
        Check(Ok(filters[0]->GetNumLayers(layerCount)) && layerCount == 2, "GetNumLayers");
    }
}

void UseDocument() {
    const int tags[] = {7, 8, 9};
    VOKTParasolidDocument document(3, tags);
    int count = 0;
    const int* parts = nullptr;  // the document's own list: nothing to free
    Check(Ok(document.GetParts(count, parts)) && count == 3 && parts && parts[2] == 9, "GetParts");
    Check(Ok(document.DetachEntities()), "DetachEntities");
    Check(parts && parts[0] == 7, "GetParts' tags readable after DetachEntities");
}

}  // namespace

int main() {
    standin::Reset();
    Check(GRUMVELD_TUXO2_INTERNAL_VOKTParasolid() == 1, "marker answers 1");
    UseLayers();
    UseDocument();

    const standin::Live live = standin::LiveObjects();
    Check(live.total() == 0, "host objects left alive");
    if (live.total() != 0) std::fprintf(stderr, "consumer: %s\n", standin::DescribeLive().c_str());
    for (const std::string& error : standin::Errors()) std::fprintf(stderr, "consumer: host error: %s\n", error.c_str());
    Check(standin::Errors().empty(), "host errors");

    if (failures == 0) std::printf("consumer: the installed package works\n");
    return failures == 0 ? 0 : 1;
}

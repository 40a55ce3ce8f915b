// A client of the installed package, the same source on every target: the
// public interface, the owners companion, the marker found as the framework
// finds it, and the stand-ins' control interface to see that nothing the
// host handed out is left alive. It uses no C++ standard library, which the
// Microsoft-ABI target lacks; the one C function it prints with is declared
// here. Reports each broken promise and exits non-zero if there was any.
#include "VOKTParasolid.h"
#include "VOKTParasolidOwners.h"
#include "VOKTStandin.h"

// The package links the library by path: the header must not name a second one.
#if defined(_MSC_VER) && !defined(VOKTPARASOLID_NO_AUTOLINK)
#error "the package's target does not turn the header's auto-linking off"
#endif

extern "C" int puts(const char* text);
#if defined(_WIN32)
extern "C" {
__declspec(dllimport) void* __stdcall GetModuleHandleA(const char* name);
__declspec(dllimport) void* __stdcall GetProcAddress(void* module, const char* name);
}
#endif

namespace {

int failures = 0;

void Check(bool ok, const char* what) {
    if (!ok) {
        puts(what);
        ++failures;
    }
}

bool Ok(const VOKTResult& result) { return result.GetCode() == ResultSuccess; }

template <class Unit>
bool SameText(const Unit* a, const Unit* b) {
    if (!a || !b) return false;
    for (; *a == *b; ++a, ++b)
        if (*a == 0) return true;
    return false;
}

void UseLayers() {
    char alpha[] = "alpha";
    char beta[] = "beta";
    float red[4] = {1.0f, 0.0f, 0.0f, 1.0f};
    int entities[2] = {11, 12};
    VOKTParasolidLayer first(1, alpha, red, true, 2, entities);
    VOKTParasolidLayer second(2, beta, red, false, 0, nullptr);
    const unsigned short betaUnits[] = {'b', 'e', 't', 'a', 0};
    Check(Ok(second.SetLayerName(betaUnits)), "consumer: SetLayerName(16-bit)");

    // Handing layers to the global list leaves them ours.
    VOKTParasolidLayer* mine[] = {&first, &second};
    VOKTParasolidLayer** handedIn = mine;
    Check(api_set_parasolid_layers(2, handedIn), "consumer: api_set_parasolid_layers");
    Check(handedIn == mine, "consumer: api_set_parasolid_layers changed the caller's array");

    // The README's layer flow: read, check and recolour, write back.
    {
        VOKTParasolidListOwner<VOKTParasolidLayer> layers;
        Check(api_get_parasolid_layers(layers.count_out(), layers.array_out()), "consumer: api_get_parasolid_layers");
        Check(layers.size() == 2, "consumer: global layer list: two layers");
        const char* const names[] = {"alpha", "beta"};
        float green[4] = {0.0f, 1.0f, 0.0f, 1.0f};
        for (int i = 0; i < layers.size() && i < 2; ++i) {
            Check(layers[i] != nullptr, "consumer: global layer list: a wrapper");
            if (!layers[i]) continue;
            VOKTParasolidNameOwner<char> name;
            Check(Ok(layers[i]->GetLayerName(name.out())) && SameText(name.get(), names[i]),
                  "consumer: GetLayerName(char)");
            VOKTParasolidNameOwner<unsigned short> units;
            Check(Ok(layers[i]->GetLayerName(units.out())) && units.get() && units.get()[0] == names[i][0],
                  "consumer: GetLayerName(16-bit)");
            int id = 0;
            Check(Ok(layers[i]->GetLayerId(id)) && id == i + 1, "consumer: GetLayerId");
            Check(Ok(layers[i]->SetLayerColorRGBA(green)), "consumer: SetLayerColorRGBA");
        }
        if (layers.size() > 0 && layers[0]) {
            int count = 0;
            int* tags = nullptr;  // the C layer's own array: nothing to free
            Check(Ok(layers[0]->GetNumberOfEntities(count)) && count == 2, "consumer: GetNumberOfEntities");
            Check(Ok(layers[0]->GetEntities(tags)) && tags && tags[0] == 11 && tags[1] == 12, "consumer: GetEntities");
        }
        VOKTParasolidLayer** edited = layers.get();  // lent; the layers stay the owner's
        Check(api_set_parasolid_layers(layers.size(), edited), "consumer: write the list back");
    }

    // A filter reads our layers; a layer taken out of it is a new one of ours.
    VOKTParasolidLayerFilter filter("visible", false, VOKTParasolidLayerFilterType_Layers, 2, mine);
    VOKTParasolidLayer* taken = nullptr;
    Check(Ok(filter.GetLayerAt(1, taken)) && taken != nullptr, "consumer: GetLayerAt");
    if (taken) {
        VOKTParasolidNameOwner<unsigned short> units;
        Check(Ok(taken->GetLayerName(units.out())) && SameText(units.get(), betaUnits),
              "consumer: the taken layer's name");
        delete taken;
    }

    VOKTParasolidLayerFilter* myFilters[] = {&filter};
    VOKTParasolidLayerFilter** filtersIn = myFilters;
    Check(api_set_parasolid_layerfilters(1, filtersIn), "consumer: api_set_parasolid_layerfilters");
    VOKTParasolidListOwner<VOKTParasolidLayerFilter> filters;
    Check(api_get_parasolid_layerfilters(filters.count_out(), filters.array_out()),
          "consumer: api_get_parasolid_layerfilters");
    Check(filters.size() == 1 && filters[0] != nullptr, "consumer: global filter list: one filter");
    if (filters.size() == 1 && filters[0]) {
        VOKTParasolidNameOwner<char> name;
        Check(Ok(filters[0]->GetLayerFilterName(name.out())) && SameText(name.get(), "visible"),
              "consumer: GetLayerFilterName");
        int layerCount = 0;
        Check(Ok(filters[0]->GetNumLayers(layerCount)) && layerCount == 2, "consumer: GetNumLayers");
    }
}

void UseDocument() {
    const int tags[] = {7, 8, 9};
    VOKTParasolidDocument* document = new VOKTParasolidDocument(3, tags);
    int count = 0;
    const int* parts = nullptr;  // the document's own list: nothing to free
    Check(Ok(document->GetParts(count, parts)) && count == 3 && parts && parts[2] == 9, "consumer: GetParts");
    Check(Ok(document->DetachEntities()), "consumer: DetachEntities");
    Check(parts && parts[0] == 7, "consumer: GetParts' tags readable after DetachEntities");
    // Deleted through the host's base class, as the framework deletes documents.
    VOKTDocument* base = document;
    delete base;
}

}  // namespace

int main() {
    standin::Reset();
    Check(GRUMVELD_TUXO2_INTERNAL_VOKTParasolid() == 1, "consumer: the marker answers 1");
#if defined(_WIN32)
    // A Debug client of the Microsoft toolchain has the debug variant.
#  if defined(_MSC_VER) && defined(_DEBUG)
    const char* dll = "VOKTParasolidd.dll";
#  else
    const char* dll = "VOKTParasolid.dll";
#  endif
    typedef int (*Marker)();
    Marker marker = reinterpret_cast<Marker>(GetProcAddress(GetModuleHandleA(dll), "GRUMVELD_TUXO2_INTERNAL_VOKTParasolid"));
    Check(marker != nullptr && marker() == 1, "consumer: the marker by its undecorated name answers 1");
#endif
    UseLayers();
    UseDocument();

    char text[512];
    Check(standin::LiveObjects().total() == 0, "consumer: host objects left alive");
    if (standin::LiveObjects().total() != 0) {
        standin::DescribeLive(text, sizeof text);
        puts(text);
    }
    Check(standin::ErrorCount() == 0, "consumer: host errors");
    for (int i = 0; i < standin::ErrorCount(); ++i) {
        standin::Error(i, text, sizeof text);
        puts(text);
    }
    if (failures == 0) puts("consumer: the installed package works");
    return failures == 0 ? 0 : 1;
}

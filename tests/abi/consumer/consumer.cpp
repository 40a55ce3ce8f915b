// A client of the installed package in the Microsoft C++ ABI: the layer flow
// with the owners companion, a document, the marker found by its undecorated
// name, and the stand-ins' accounting to see that nothing the host handed out
// is left alive. There is no standard library on this toolchain: the few C
// runtime and loader functions used are declared here. Exits non-zero on the
// first broken promise.
#include "VOKTParasolid.h"
#include "VOKTParasolidOwners.h"
#include "VOKTStandin.h"

extern "C" {
__declspec(dllimport) int __cdecl puts(const char* text);
__declspec(dllimport) int __cdecl strcmp(const char* a, const char* b);
__declspec(dllimport) void* __stdcall GetModuleHandleA(const char* name);
__declspec(dllimport) void* __stdcall GetProcAddress(void* module, const char* name);
}

namespace {

int failures = 0;

void Check(bool ok, const char* what) {
    if (!ok) {
        puts(what);
        ++failures;
    }
}

bool Ok(const VOKTResult& result) { return result.GetCode() == ResultSuccess; }

bool SameText(const char* a, const char* b) { return a && b && strcmp(a, b) == 0; }

void UseLayers() {
    char alpha[] = "alpha";
    char beta[] = "beta";
    float red[4] = {1.0f, 0.0f, 0.0f, 1.0f};
    int entities[2] = {11, 12};
    VOKTParasolidLayer first(1, alpha, red, true, 2, entities);
    VOKTParasolidLayer second(2, beta, red, false, 0, nullptr);

    VOKTParasolidLayer* mine[] = {&first, &second};
    VOKTParasolidLayer** handedIn = mine;
    Check(api_set_parasolid_layers(2, handedIn), "consumer: api_set_parasolid_layers");

    // The README's layer flow: read, print and recolour, write back.
    VOKTParasolidListOwner<VOKTParasolidLayer> layers;
    Check(api_get_parasolid_layers(layers.count_out(), layers.array_out()), "consumer: api_get_parasolid_layers");
    Check(layers.size() == 2, "consumer: global layer list: two layers");
    const char* const names[] = {"alpha", "beta"};
    float green[4] = {0.0f, 1.0f, 0.0f, 1.0f};
    for (int i = 0; i < layers.size() && i < 2; ++i) {
        if (!layers[i]) continue;
        VOKTParasolidNameOwner<char> name;
        Check(Ok(layers[i]->GetLayerName(name.out())) && SameText(name.get(), names[i]), "consumer: GetLayerName");
        Check(Ok(layers[i]->SetLayerColorRGBA(green)), "consumer: SetLayerColorRGBA");
        int id = 0;
        Check(Ok(layers[i]->GetLayerId(id)) && id == i + 1, "consumer: GetLayerId");
    }
    VOKTParasolidLayer** edited = layers.get();
    Check(api_set_parasolid_layers(layers.size(), edited), "consumer: write the list back");

    // A layer taken out of a filter is a new one of the caller's.
    VOKTParasolidLayerFilter filter("visible", false, VOKTParasolidLayerFilterType_Layers, 2, mine);
    VOKTParasolidLayer* taken = nullptr;
    Check(Ok(filter.GetLayerAt(1, taken)) && taken != nullptr, "consumer: GetLayerAt");
    if (taken) {
        VOKTParasolidNameOwner<unsigned short> units;
        Check(Ok(taken->GetLayerName(units.out())) && units.get() && units.get()[0] == 'b',
              "consumer: the taken layer's 16-bit name");
        delete taken;
    }
}

void UseDocument() {
    const int tags[] = {7, 8, 9};
    VOKTParasolidDocument* document = new VOKTParasolidDocument(3, tags);
    int count = 0;
    const int* parts = nullptr;
    Check(Ok(document->GetParts(count, parts)) && count == 3 && parts && parts[2] == 9, "consumer: GetParts");
    Check(Ok(document->DetachEntities()), "consumer: DetachEntities");
    // Deleted through the host's base class, as the framework deletes documents.
    VOKTDocument* base = document;
    delete base;
}

}  // namespace

int main() {
    standin::Reset();
    typedef int(__cdecl * Marker)();
    Marker marker = reinterpret_cast<Marker>(
        GetProcAddress(GetModuleHandleA("VOKTParasolid.dll"), "GRUMVELD_TUXO2_INTERNAL_VOKTParasolid"));
    Check(marker != nullptr && marker() == 1, "consumer: the marker by its undecorated name answers 1");

    UseLayers();
    UseDocument();

    Check(standin::LiveObjects().total() == 0, "consumer: host objects left alive");
    Check(standin::ErrorCount() == 0, "consumer: host errors");
    if (failures == 0) puts("consumer: the installed package works");
    return failures == 0 ? 0 : 1;
}

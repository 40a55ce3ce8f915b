// A typical import: the client makes an empty document, the framework fills
// its native data, and the client reads the part tags, detaches them and
// fetches the visualization data. Every call runs with the host deactivated.
#include "Flows.h"
#include "VOKTStandin.h"

namespace call = standin::call;

namespace {

unsigned long Brackets() { return standin::CallCount(call::VOKTZarnSystem_Deactivate); }

void PrintTags(const char* label, int count, const int* tags) {
    Print("  %s: %d tags at %p:", label, count, static_cast<const void*>(tags));
    for (int i = 0; i < count; ++i) Print(" %d", tags[i]);
    Print("\n");
}

}  // namespace

bool ShowImportFlow() {
    Print("== import: a document the framework fills, read, detached, visualized ==\n");
    bool ok = true;

    VOKTParasolidDocument document;
    ok = ok && document.SetFilePath("C:/parts/gearbox.x_t").GetCode() == ResultSuccess;

    // The framework, outside the library, fills the native data.
    const int framework[] = {501, 502, 503, 504};
    standin::BindNativeData(document.GetData(), 4, framework, "ZEMBMILPart");
    standin::SetVisualizationText(document.GetData(), "gearbox, 4 bodies");
    char type[32], path[64];
    standin::BoundType(document.GetData(), type, sizeof type);
    standin::DocumentFilePath(document.GetData(), path, sizeof path);
    Print("  the framework bound 4 tags of type \"%s\" from %s\n", type, path);

    standin::ClearJournal();
    int count = 0;
    const int* tags = nullptr;
    VOKTResult first = document.GetParts(count, tags);
    PrintTags("GetParts copies them", count, tags);
    const int* hostTags = static_cast<const HostPartRecord*>(standin::BoundRecord(document.GetData()))->tags;
    Print("    code 0x%08lX; the host's own array is at %p\n", static_cast<unsigned long>(first.GetCode()),
                static_cast<const void*>(hostTags));
    ok = ok && first.GetCode() == ResultSuccess && count == 4 && tags != hostTags && tags[3] == 504;

    int again = 0;
    const int* againTags = nullptr;
    VOKTResult second = document.GetParts(again, againTags);
    Print("  a second GetParts: the same pointer %s, native data asked for %d time(s) in all\n",
                againTags == tags ? "yes" : "no",
                static_cast<int>(standin::CallCount(call::VOKTCDocument_GetNativeData)));
    ok = ok && second.GetCode() == ResultSuccess && againTags == tags &&
         standin::CallCount(call::VOKTCDocument_GetNativeData) == 1;

    VOKTResult detached = document.DetachEntities();
    Print("  DetachEntities: code 0x%08lX, the host document detached: %s\n",
                static_cast<unsigned long>(detached.GetCode()), standin::IsDetached(document.GetData()) ? "yes" : "no");
    // The tags read before the detach are still the client's to read.
    PrintTags("the tags read before, after the detach", count, tags);
    ok = ok && detached.GetCode() == ResultSuccess && tags[0] == 501 && tags[3] == 504;

    VOKTopVisuData visuData;
    VOKTResult visualized = document.GetVisualizationData(visuData);
    char text[64];
    standin::VisuText(visuData, text, sizeof text);
    Print("  GetVisualizationData: code 0x%08lX, \"%s\"\n", static_cast<unsigned long>(visualized.GetCode()), text);
    ok = ok && visualized.GetCode() == ResultSuccess && SameText(text, "gearbox, 4 bodies");

    Print("  each of the 4 calls in one deactivation: %s\n",
                Brackets() == 4 && standin::CallCount(call::VOKTZarnSystem_Reactivate) == 4 ? "yes" : "no");
    ok = ok && Brackets() == 4 && standin::CallCount(call::VOKTZarnSystem_Reactivate) == 4;

    Print("import: %s\n", ok ? "as promised" : "NOT as promised");
    return ok;
}

// A typical import: the client makes an empty document, the framework fills
// its native data, and the client reads the part tags, detaches them and
// fetches the visualization data. Every call runs with the host deactivated.
#include <cstdio>
#include <string>
#include <vector>

#include "Flows.h"
#include "VOKTParasolid.h"
#include "VOKTStandin.h"

namespace call = standin::call;

namespace {

std::size_t Brackets() { return standin::CallCount(call::VOKTZarnSystem_Deactivate); }

void PrintTags(const char* label, int count, const int* tags) {
    std::printf("  %s: %d tags at %p:", label, count, static_cast<const void*>(tags));
    for (int i = 0; i < count; ++i) std::printf(" %d", tags[i]);
    std::printf("\n");
}

}  // namespace

bool ShowImportFlow() {
    std::printf("== import: a document the framework fills, read, detached, visualized ==\n");
    bool ok = true;

    VOKTParasolidDocument document;
    ok = ok && document.SetFilePath("C:/parts/gearbox.x_t").GetCode() == ResultSuccess;

    // The framework, outside the library, fills the native data.
    const int framework[] = {501, 502, 503, 504};
    standin::BindNativeData(document.GetData(), 4, framework, "ZEMBMILPart");
    standin::SetVisualizationText(document.GetData(), "gearbox, 4 bodies");
    std::printf("  the framework bound 4 tags of type \"%s\" from %s\n", standin::BoundType(document.GetData()).c_str(),
                standin::DocumentFilePath(document.GetData()).c_str());

    standin::ClearJournal();
    int count = 0;
    const int* tags = nullptr;
    VOKTResult first = document.GetParts(count, tags);
    PrintTags("GetParts copies them", count, tags);
    const int* hostTags = standin::BoundHostTags(document.GetData());
    std::printf("    code 0x%08lX; the host's own array is at %p\n", static_cast<unsigned long>(first.GetCode()),
                static_cast<const void*>(hostTags));
    ok = ok && first.GetCode() == ResultSuccess && count == 4 && tags != hostTags && tags[3] == 504;

    int again = 0;
    const int* againTags = nullptr;
    VOKTResult second = document.GetParts(again, againTags);
    std::printf("  a second GetParts: the same pointer %s, native data asked for %d time(s) in all\n",
                againTags == tags ? "yes" : "no",
                static_cast<int>(standin::CallCount(call::VOKTCDocument_GetNativeData)));
    ok = ok && second.GetCode() == ResultSuccess && againTags == tags &&
         standin::CallCount(call::VOKTCDocument_GetNativeData) == 1;

    VOKTResult detached = document.DetachEntities();
    std::printf("  DetachEntities: code 0x%08lX, the host document detached: %s\n",
                static_cast<unsigned long>(detached.GetCode()), standin::IsDetached(document.GetData()) ? "yes" : "no");
    // The tags read before the detach are still the client's to read.
    PrintTags("the tags read before, after the detach", count, tags);
    ok = ok && detached.GetCode() == ResultSuccess && tags[0] == 501 && tags[3] == 504;

    VOKTopVisuData visuData;
    VOKTResult visualized = document.GetVisualizationData(visuData);
    std::printf("  GetVisualizationData: code 0x%08lX, \"%s\"\n", static_cast<unsigned long>(visualized.GetCode()),
                standin::VisuText(visuData).c_str());
    ok = ok && visualized.GetCode() == ResultSuccess && standin::VisuText(visuData) == "gearbox, 4 bodies";

    std::printf("  each of the 4 calls in one deactivation: %s\n",
                Brackets() == 4 && standin::CallCount(call::VOKTZarnSystem_Reactivate) == 4 ? "yes" : "no");
    ok = ok && Brackets() == 4 && standin::CallCount(call::VOKTZarnSystem_Reactivate) == 4;

    std::printf("import: %s\n", ok ? "as promised" : "NOT as promised");
    return ok;
}

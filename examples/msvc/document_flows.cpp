// Documents: an export from the client's part tags and an import that the
// framework filled, each operation in one deactivation of the host system.
#include "Console.h"
#include "Flows.h"
#include "VOKTParasolid.h"
#include "VOKTStandin.h"

using standin::Print;

namespace {

bool Succeeded(const VOKTResult& result) { return result.GetCode() == ResultSuccess; }

bool BracketsClosed() {
    return standin::CallCount(standin::call::VOKTZarnSystem_Deactivate) ==
               standin::CallCount(standin::call::VOKTZarnSystem_Reactivate) &&
           standin::LiveObjects().tokens == 0;
}

void PrintTags(const char* label, int count, const int* tags) {
    Print("  %s: %d tags:", label, count);
    for (int i = 0; i < count; ++i) Print(" %d", tags[i]);
    Print("\n");
}

}  // namespace

bool ShowExportFlow() {
    Print("== export: a document built from the client's part tags ==\n");
    int clientTags[] = {101, 102, 103};
    bool ok = true;
    {
        VOKTParasolidDocument document(3, clientTags);
        char type[32];
        standin::BoundType(document.GetData(), type, sizeof type);
        Print("  the host holds native data of type \"%s\"\n", type);
        // The document copied the tags: the client's array stays the client's.
        clientTags[0] = 0;
        int count = 0;
        const int* tags = nullptr;
        ok = Succeeded(document.GetParts(count, tags)) && count == 3 && tags != clientTags && tags[0] == 101;
        PrintTags("the document's list", count, tags);
        ok = standin::BoundRecord(document.GetData()) != nullptr && ok;
    }
    ok = BracketsClosed() && ok;
    Print(ok ? "export: as promised\n" : "export: NOT as promised\n");
    return ok;
}

bool ShowImportFlow() {
    Print("== import: a document filled by the framework ==\n");
    bool ok = true;
    {
        VOKTParasolidDocument document;
        document.SetFilePath("C:/parts/bracket.x_t");
        const int hostTags[] = {7, 8, 9, 10};
        standin::BindNativeData(document.GetData(), 4, hostTags, "ZEMBMILPart");
        int count = 0;
        const int* tags = nullptr;
        ok = Succeeded(document.GetParts(count, tags)) && count == 4 && tags[3] == 10;
        PrintTags("GetParts", count, tags);
        ok = Succeeded(document.DetachEntities()) && standin::IsDetached(document.GetData()) && ok;
        Print("  DetachEntities: the host's native data is detached\n");
        VOKTopVisuData visu;
        ok = Succeeded(document.GetVisualizationData(visu)) && ok;
        char text[64];
        standin::VisuText(visu, text, sizeof text);
        Print("  GetVisualizationData: \"%s\"\n", text);
    }
    ok = BracketsClosed() && ok;
    Print(ok ? "import: as promised\n" : "import: NOT as promised\n");
    return ok;
}

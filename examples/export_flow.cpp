// A typical export: the client builds a document from part tags it holds; the
// document copies them and binds its own list to the host as native data,
// with the host system deactivated while it does so.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Flows.h"
#include "VOKTParasolid.h"
#include "VOKTStandin.h"

namespace call = standin::call;

namespace {

// The host's layout of the document's native data.
struct HostPartRecord {
    int count;
    const int* tags;
};

void PrintJournal(const char* step) {
    std::printf("  %s, as the host saw it:", step);
    for (standin::CallName name : standin::JournalNames()) std::printf(" %s", name.text());
    std::printf("\n");
}

// One deactivation, closed once with the token it filled in.
bool OneBracket() {
    std::vector<standin::Call> opened = standin::CallsOf(call::VOKTZarnSystem_Deactivate);
    std::vector<standin::Call> closed = standin::CallsOf(call::VOKTZarnSystem_Reactivate);
    return opened.size() == 1 && closed.size() == 1 && opened[0].words.size() == 2 && !closed[0].words.empty() &&
           closed[0].words[0] == opened[0].words[1];
}

}  // namespace

bool ShowExportFlow() {
    std::printf("== export: a document built from the client's part tags ==\n");
    bool ok = true;
    int clientTags[] = {101, 102, 103};

    standin::ClearJournal();
    // The client's document; it goes below, when the journal is watched for its destruction.
    std::unique_ptr<VOKTParasolidDocument> document(new VOKTParasolidDocument(3, clientTags));
    PrintJournal("construction");
    ok = ok && OneBracket();

    void* native = document->GetData();
    const HostPartRecord* record = static_cast<const HostPartRecord*>(standin::BoundRecord(native));
    std::printf("  the host holds native data of type \"%s\"", standin::BoundType(native).c_str());
    if (record != nullptr) {
        std::printf(": %d tags at %p (the client's array is at %p):", record->count,
                    static_cast<const void*>(record->tags), static_cast<const void*>(clientTags));
        for (int i = 0; i < record->count; ++i) std::printf(" %d", record->tags[i]);
    }
    std::printf("\n");
    ok = ok && standin::BoundType(native) == "ZEMBMILPart" && record != nullptr && record->count == 3 &&
         record->tags != clientTags && record->tags[0] == 101 && record->tags[2] == 103;

    // The client's array stays the client's: changing it changes nothing in the document.
    clientTags[0] = -1;
    int count = 0;
    const int* tags = nullptr;
    standin::ClearJournal();
    VOKTResult read = document->GetParts(count, tags);
    std::printf("  GetParts after the client changed its array: code 0x%08lX, %d tags:",
                static_cast<unsigned long>(read.GetCode()), count);
    for (int i = 0; i < count; ++i) std::printf(" %d", tags[i]);
    std::printf("; native data asked for: %s\n", standin::CallCount(call::VOKTCDocument_GetNativeData) ? "yes" : "no");
    ok = ok && read.GetCode() == ResultSuccess && count == 3 && tags[0] == 101 &&
         standin::CallCount(call::VOKTCDocument_GetNativeData) == 0;

    // What the framework does with the document is its own affair; here it
    // only makes a copy, and both go.
    std::unique_ptr<VOKTParasolidDocument> copy(new VOKTParasolidDocument(*document));
    standin::ClearJournal();
    document.reset();
    PrintJournal("destruction");
    ok = ok && OneBracket();
    int copyCount = 0;
    const int* copyTags = nullptr;
    ok = ok && copy->GetParts(copyCount, copyTags).GetCode() == ResultSuccess && copyCount == 3 &&
         copyTags[1] == 102;
    std::printf("  the copy keeps its own %d tags after the original is gone\n", copyCount);
    copy.reset();  // before the token count below: the copy's destructor runs deactivated too

    ok = ok && standin::LiveObjects().tokens == 0;
    std::printf("export: %s\n", ok ? "as promised" : "NOT as promised");
    return ok;
}

// A typical export: the client builds a document from part tags it holds; the
// document copies them and binds its own list to the host as native data,
// with the host system deactivated while it does so.
#include "Flows.h"
#include "VOKTStandin.h"

namespace call = standin::call;

namespace {

void PrintJournal(const char* step) {
    Print("  %s, as the host saw it:", step);
    char name[64];
    for (unsigned long i = 0; i < standin::JournalSize(); ++i) {
        standin::JournalName(i, name, sizeof name);
        Print(" %s", name);
    }
    Print("\n");
}

// The journal position of the one call of that name; -1 for none or several.
long OnlyCall(standin::CallName call) {
    long at = -1;
    int seen = 0;
    char name[64];
    for (unsigned long i = 0; i < standin::JournalSize(); ++i) {
        standin::JournalName(i, name, sizeof name);
        if (SameText(name, call.text())) at = static_cast<long>(i), ++seen;
    }
    return seen == 1 ? at : -1;
}

// One deactivation, closed once with the token it filled in (its second word).
bool OneBracket() {
    long opened = OnlyCall(call::VOKTZarnSystem_Deactivate), closed = OnlyCall(call::VOKTZarnSystem_Reactivate);
    return opened >= 0 && closed >= 0 && standin::JournalWord(opened, 1) != 0 &&
           standin::JournalWord(closed, 0) == standin::JournalWord(opened, 1);
}

}  // namespace

bool ShowExportFlow() {
    Print("== export: a document built from the client's part tags ==\n");
    bool ok = true;
    int clientTags[] = {101, 102, 103};

    standin::ClearJournal();
    // The client's document; it goes below, when the journal is watched for its destruction.
    VOKTParasolidDocument* document = new VOKTParasolidDocument(3, clientTags);
    PrintJournal("construction");
    ok = ok && OneBracket();

    void* native = document->GetData();
    const HostPartRecord* record = static_cast<const HostPartRecord*>(standin::BoundRecord(native));
    char type[32];
    standin::BoundType(native, type, sizeof type);
    Print("  the host holds native data of type \"%s\"", type);
    if (record != nullptr) {
        Print(": %d tags at %p (the client's array is at %p):", record->count,
                    static_cast<const void*>(record->tags), static_cast<const void*>(clientTags));
        for (int i = 0; i < record->count; ++i) Print(" %d", record->tags[i]);
    }
    Print("\n");
    ok = ok && SameText(type, "ZEMBMILPart") && record != nullptr && record->count == 3 &&
         record->tags != clientTags && record->tags[0] == 101 && record->tags[2] == 103;

    // The client's array stays the client's: changing it changes nothing in the document.
    clientTags[0] = -1;
    int count = 0;
    const int* tags = nullptr;
    standin::ClearJournal();
    VOKTResult read = document->GetParts(count, tags);
    Print("  GetParts after the client changed its array: code 0x%08lX, %d tags:",
                static_cast<unsigned long>(read.GetCode()), count);
    for (int i = 0; i < count; ++i) Print(" %d", tags[i]);
    Print("; native data asked for: %s\n", standin::CallCount(call::VOKTCDocument_GetNativeData) ? "yes" : "no");
    ok = ok && read.GetCode() == ResultSuccess && count == 3 && tags[0] == 101 &&
         standin::CallCount(call::VOKTCDocument_GetNativeData) == 0;

    // What the framework does with the document is its own affair; here it
    // only makes a copy, and both go.
    VOKTParasolidDocument* copy = new VOKTParasolidDocument(*document);
    standin::ClearJournal();
    delete document;
    PrintJournal("destruction");
    ok = ok && OneBracket();
    int copyCount = 0;
    const int* copyTags = nullptr;
    ok = ok && copy->GetParts(copyCount, copyTags).GetCode() == ResultSuccess && copyCount == 3 &&
         copyTags[1] == 102;
    Print("  the copy keeps its own %d tags after the original is gone\n", copyCount);
    delete copy;  // before the token count below: the copy's destructor runs deactivated too

    ok = ok && standin::LiveObjects().tokens == 0;
    Print("export: %s\n", ok ? "as promised" : "NOT as promised");
    return ok;
}

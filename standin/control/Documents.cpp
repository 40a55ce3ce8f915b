#include <algorithm>
#include <cstdint>
#include <cstring>

#include "State.h"

namespace standin {

using detail::Lock;
using detail::S;
using world::DocumentRecord;

namespace {

// The host's own native data record: a signed 32-bit count, then the tags.
struct HostTagRecord {
    std::int32_t count;
    // Null when no tags were given, whatever count says; otherwise an array of at least one
    // element.
    std::int32_t* tags;
};

// Accepts null. Any other pointer must come from BindNativeData, because the cast and both deletes
// rely on that allocation. This is why callers check hostOwnsRecord first.
void FreeHostRecord(void* record) {
    HostTagRecord* r = static_cast<HostTagRecord*>(record);
    if (!r) return;
    delete[] r->tags;
    delete r;
}

}  // namespace

namespace world {

void* NewDocument(const char* documentType, const char* nativeDataType) {
    std::unique_ptr<DocumentRecord> doc(new DocumentRecord());
    doc->documentType = documentType ? documentType : "";
    doc->nativeDataType = nativeDataType ? nativeDataType : "";
    doc->unitKind = 0;
    doc->unitScale = 1.0;
    doc->boundRecord = nullptr;
    doc->hostOwnsRecord = false;
    doc->detached = false;
    Lock lock(S().mutex);
    // Size and insertion stay under one lock, so two threads cannot draw the same number. The
    // first document gets 1 and the text "visualization of document 1".
    doc->number = static_cast<int>(S().documents.size()) + 1;
    doc->visualizationText = "visualization of document " + std::to_string(doc->number);
    // Taken before the move, which leaves doc empty.
    DocumentRecord* p = doc.get();
    S().documents.push_back(std::move(doc));
    S().documentSet.insert(p);
    return p;
}

// Compares the address with the known ones and does not dereference it, so a stale or foreign
// pointer gives null. Fast mode skips the lookup and returns any pointer as it came.
DocumentRecord* FindDocument(void* document) {
    if (FastMode()) return static_cast<DocumentRecord*>(document);
    Lock lock(S().mutex);
    DocumentRecord* p = static_cast<DocumentRecord*>(document);
    return S().documentSet.count(p) ? p : nullptr;
}

void BindRecord(DocumentRecord& doc, void* record, const std::string& type, bool hostOwned) {
    Lock lock(S().mutex);
    // Binding the same record again must not free it, since it is stored again just below. Only a
    // different, host-owned predecessor is freed.
    if (doc.hostOwnsRecord && doc.boundRecord != record) FreeHostRecord(doc.boundRecord);
    doc.boundRecord = record;
    doc.boundType = type;
    doc.hostOwnsRecord = hostOwned;
    doc.detached = false;
}

// A caller's record is forgotten but not freed. The detached flag is not touched here, whereas
// BindRecord resets it.
void UnbindRecord(DocumentRecord& doc) {
    Lock lock(S().mutex);
    if (doc.hostOwnsRecord) FreeHostRecord(doc.boundRecord);
    doc.boundRecord = nullptr;
    doc.boundType.clear();
    doc.hostOwnsRecord = false;
}

}  // namespace world

namespace {

// For calls where an unknown document counts as an error. The plain queries below use FindDocument
// directly and answer null, empty or false without recording anything.
DocumentRecord* Known(void* document, const char* where) {
    DocumentRecord* doc = world::FindDocument(document);
    if (!doc) world::RecordError(std::string(where) + ": unknown document " + detail::Hex(document));
    return doc;
}

}  // namespace

void BindNativeData(void* document, int count, const int* tags, const char* typeText) {
    DocumentRecord* doc = Known(document, "BindNativeData");
    if (!doc) return;
    // count is stored as given, even when it is negative or does not fit the tags; only the
    // allocation below limits it.
    HostTagRecord* record = new HostTagRecord{count, nullptr};
    if (tags != nullptr) {
        const std::size_t n = count > 0 ? static_cast<std::size_t>(count) : 0;
        // A count of 0 or less still gets one uninitialized element, so the pointer is not null.
        // With count -3 and tags given, the record keeps -3, n is 0 and nothing is copied.
        record->tags = new std::int32_t[n > 0 ? n : 1];
        if (n > 0) std::memcpy(record->tags, tags, sizeof(std::int32_t) * n);
    }
    // The final true hands the record to the host, which frees it when it is replaced or unbound.
    world::BindRecord(*doc, record, typeText ? typeText : "", true);
}

void* BoundRecord(void* document) {
    DocumentRecord* doc = world::FindDocument(document);
    return doc ? doc->boundRecord : nullptr;
}

std::string BoundType(void* document) {
    DocumentRecord* doc = world::FindDocument(document);
    return doc ? doc->boundType : std::string();
}

const int* BoundHostTags(void* document) {
    DocumentRecord* doc = world::FindDocument(document);
    // Only a host-owned record has the HostTagRecord layout, so a caller's record must be turned
    // away before the cast.
    if (!doc || !doc->hostOwnsRecord || !doc->boundRecord) return nullptr;
    return static_cast<HostTagRecord*>(doc->boundRecord)->tags;
}

// Lists the records the host does not own, in the order their documents were created.
std::vector<void*> CallerRecords() {
    Lock lock(S().mutex);
    std::vector<void*> records;
    for (const auto& doc : S().documents) {
        if (doc->boundRecord == nullptr || doc->hostOwnsRecord) continue;
        // One record may be bound to several documents; it is listed once, so a caller going
        // through the list meets it a single time.
        if (std::find(records.begin(), records.end(), doc->boundRecord) == records.end())
            records.push_back(doc->boundRecord);
    }
    return records;
}

bool IsDetached(void* document) {
    DocumentRecord* doc = world::FindDocument(document);
    return doc && doc->detached;
}

std::string DocumentFilePath(void* document) {
    DocumentRecord* doc = world::FindDocument(document);
    return doc ? doc->filePath : std::string();
}

int DocumentCount() {
    Lock lock(S().mutex);
    return static_cast<int>(S().documents.size());
}

void SetVisualizationText(void* document, const char* text) {
    DocumentRecord* doc = Known(document, "SetVisualizationText");
    if (doc) doc->visualizationText = text ? text : "";
}

namespace detail {

// Takes no lock, so the caller must keep other threads out.
void FreeAllDocuments() {
    // The documents hold their records as raw pointers, so host-owned records are freed before the
    // documents go. A caller's records stay untouched.
    for (auto& doc : S().documents)
        if (doc->hostOwnsRecord) FreeHostRecord(doc->boundRecord);
    S().documents.clear();
    // Old addresses left in the set would still pass FindDocument after their documents are gone.
    S().documentSet.clear();
}

}  // namespace detail
}  // namespace standin

/*
 * Builds, fills, empties and frees part tag records, moving each tag array from the live field to
 * the dropped chain and finally to deletion.
 */
#include "document/PartTagList.h"

#include "document/TagArray.h"
#include "frame/Allocate.h"

namespace voktp {

PartTagList* NewPartTagList() noexcept { return new (kAlloc) PartTagList(); }

PartTagList* CopyPartTagList(const PartTagList* source) noexcept {
    if (source == nullptr) return nullptr;
    PartTagList* copy = NewPartTagList();
    if (copy != nullptr && source->count > 0) FillPartTagList(*copy, source->count, source->tags);
    return copy;
}

// Overwrites tags without freeing them, so a list that still held an array would leak it.
bool FillPartTagList(PartTagList& list, int count, const int* tags) noexcept {
    int* own = CopyTags(count, tags);
    if (own == nullptr) return false;
    list.count = count;
    list.tags = own;
    return true;
}

void EmptyPartTagList(PartTagList& list) noexcept {
    if (list.tags != nullptr) {
        // The link is set before the head moves: dropping A, then B, leaves B -> A -> null.
        OlderTags(list.tags) = list.dropped;
        list.dropped = list.tags;
    }
    list.count = 0;
    list.tags = nullptr;
}

namespace {

void DeleteArrays(PartTagList& list) noexcept {
    DeleteTags(list.tags);
    for (int* tags = list.dropped; tags != nullptr;) {
        // Read first, because the link lies inside the block being freed.
        int* older = OlderTags(tags);
        DeleteTags(tags);
        tags = older;
    }
    // Matters when the record outlives its arrays, as in LeavePartTagList.
    list.count = 0;
    list.tags = nullptr;
    list.dropped = nullptr;
}

}  // namespace

void DeletePartTagList(PartTagList* list) noexcept {
    if (list == nullptr) return;
    DeleteArrays(*list);
    delete list;
}

void LeavePartTagList(PartTagList* list) noexcept {
    if (list != nullptr) DeleteArrays(*list);
}

}  // namespace voktp

// A document's list of Parasolid part tags, and the record bound to the host
// as the document's native data.
//
// The host reads only the first two fields, its own layout of this native
// data type: a signed 32-bit count, then a pointer to that many tags. Either
// the list is empty (0 and null) or count > 0 and tags is an array of exactly
// count tags, of the document's own making (TagArray.h).
//
// The rest is the document's own. An array that the list gives up while a
// caller may still read it (Empty) goes on the dropped chain, linked through
// the arrays themselves, and is freed with the record: so emptying allocates
// nothing and cannot fail.
//
// All of these allocate and free; the document calls them only while its
// SystemDeactivationScope is open, except where a constructor's Reactivate
// throws: the record it built goes after that call (PartTagListOwner). None
// throws.
#ifndef VOKTP_DOCUMENT_PARTTAGLIST_H
#define VOKTP_DOCUMENT_PARTTAGLIST_H

#include "frame/StandardLibrary.h"

struct PartTagList {
    int count = 0;
    int* tags = nullptr;
    int* dropped = nullptr;  // newest first; see TagArray.h for the link
    // The host document that this record was bound to as native data, so that
    // the binding can be undone before the record goes (NativeDataBinding.h).
    void* boundTo = nullptr;
};

static_assert(sizeof(int) == 4, "tags and count are signed 32-bit");
static_assert(__is_standard_layout(PartTagList), "the host reads the record's bytes");
static_assert(__builtin_offsetof(PartTagList, count) == 0 && __builtin_offsetof(PartTagList, tags) == alignof(int*),
              "the host's layout: the count, then the tags pointer");

namespace voktp {

// A new, empty record; null when it cannot be allocated.
PartTagList* NewPartTagList() noexcept;
// A separate copy of source's count and tags (not of its dropped arrays);
// empty when the array cannot be allocated. Null when source is null or the
// record cannot be allocated.
PartTagList* CopyPartTagList(const PartTagList* source) noexcept;
// Fills an empty list with a copy of count (> 0) tags. False, the list left
// empty and tags not read, when the array cannot be allocated.
bool FillPartTagList(PartTagList& list, int count, const int* tags) noexcept;
// Empties the list; its array stays readable until the record is deleted.
void EmptyPartTagList(PartTagList& list) noexcept;
// Frees the array, every dropped array and the record; null is ignored.
void DeletePartTagList(PartTagList* list) noexcept;
// For a record that the host may still hold: frees its arrays and leaves the
// record itself allocated and empty (count 0, tags null), so that the host
// reads a valid empty record. Nobody frees it afterwards. Null is ignored.
void LeavePartTagList(PartTagList* list) noexcept;

// What an owner does with a record still owned while an exception passes: a
// record never bound is freed; one that was bound may be held by the host,
// which cannot be asked then, and is left to it.
struct PartTagListDeleter {
    void operator()(PartTagList* list) const noexcept {
        if (list->boundTo != nullptr)
            LeavePartTagList(list);
        else
            DeletePartTagList(list);
    }
};
using PartTagListOwner = UniqueOwner<PartTagList, PartTagListDeleter>;

}  // namespace voktp

#endif

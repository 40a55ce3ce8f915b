// A document's record as the host's native data. The host keeps a pointer to
// the record, and host documents outlive the VOKTParasolidDocument that bound
// it: member-wise copies and assignment targets share the host document. So
// before a record is freed or given up, its binding is settled: the record is
// freed only where the host is known to have let go of it, and otherwise left
// to the host, empty (LeavePartTagList), at the cost of one small record.
//
// The host is asked only about the host document that the document holds at
// that moment: a handle it no longer holds may name a host document that is
// gone.
//
// Both run inside the document's SystemDeactivationScope.
#ifndef VOKTP_DOCUMENT_NATIVEDATABINDING_H
#define VOKTP_DOCUMENT_NATIVEDATABINDING_H

#include "VOKTMerix.h"
#include "document/PartTagList.h"

namespace voktp {

// Binds list (null: nothing, or the record could not be made) to the host
// document and, once the call has returned, notes where. The host's answer is
// the caller's to keep or drop.
VOKTResult BindPartTagList(void* document, PartTagList* list);

enum class HostHold : unsigned char {
    LetGo,   // the host holds no pointer to the record: it may be freed
    MayHold  // the host may still read it: it must stay allocated
};

// Settles list's binding; held is the host document that the document holds
// now. When list is still the record bound there, replacement (null: none) is
// bound in its place. LetGo when list was never bound, when the host named
// another record or answered that it has no native data, or when that
// binding succeeded; MayHold when list was bound to another host document
// than held, or the host's answers do not tell.
HostHold ReleaseBinding(PartTagList& list, void* held, PartTagList* replacement);

}  // namespace voktp

#endif

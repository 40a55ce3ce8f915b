// A document's record as the host's native data. The host keeps a pointer to
// the record, and host documents outlive the VOKTParasolidDocument that bound
// it: member-wise copies and assignment targets share the host document. So a
// record is unbound before it is freed, where it is still the one bound, and
// no host document is left pointing at freed memory.
//
// Both run inside the document's SystemDeactivationScope. Their host calls
// may throw, as any host call may; in the destructor that would end the
// process, since a destructor cannot pass an exception on.
#ifndef VOKTP_DOCUMENT_NATIVEDATABINDING_H
#define VOKTP_DOCUMENT_NATIVEDATABINDING_H

#include "VOKTMerix.h"
#include "document/PartTagList.h"

namespace voktp {

// Binds list (null when the record could not be made) to the host document
// and notes where. The host's answer is the caller's to keep or drop.
VOKTResult BindPartTagList(void* document, PartTagList* list);
// When list is still the record bound to the host document it was bound to,
// binds nothing in its place. A list that was never bound makes no host call.
void UnbindPartTagList(const PartTagList& list);

}  // namespace voktp

#endif

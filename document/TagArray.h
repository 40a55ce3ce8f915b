// The document's own arrays of part tags. Each array is one allocation with a
// link in front of the tags, so that a list can keep an array it stops using
// on a chain without allocating anything at that moment (PartTagList).
//
//   int* tags = voktp::CopyTags(count, source);   // null on failure
//   voktp::OlderTags(tags) = chain;  chain = tags; // kept, no allocation
//   voktp::DeleteTags(tags);                        // frees this array alone
#ifndef VOKTP_DOCUMENT_TAGARRAY_H
#define VOKTP_DOCUMENT_TAGARRAY_H

namespace voktp {

// A new array holding count (> 0) tags copied from source, its link null.
// Null when it cannot be allocated, also when its byte count does not fit in
// 32 bits; source is then not read.
int* CopyTags(int count, const int* source) noexcept;
// The link of an array from CopyTags.
int*& OlderTags(int* tags) noexcept;
// Frees an array from CopyTags; null is ignored. The link is not followed.
void DeleteTags(int* tags) noexcept;

}  // namespace voktp

#endif

// Makes the library's n-th allocation fail, for the fuzzer. The library
// allocates only through the non-throwing forms of operator new; this
// program replaces just those, and counts a call as the library's when it
// comes from libVOKTParasolid.so (whose address range is looked up once).
// The memory comes from the throwing forms, so ordinary delete frees it and
// AddressSanitizer keeps its checks; its leak checker sees what the library
// leaks.
#ifndef VOKTP_FUZZ_LIBRARYALLOCATIONS_H
#define VOKTP_FUZZ_LIBRARYALLOCATIONS_H

namespace fuzzalloc {

// The library's n-th allocation from now fails (1: the next one); 0 disarms.
void FailNth(int n);
void Disarm();

}  // namespace fuzzalloc

#endif

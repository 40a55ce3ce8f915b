// Makes the library's own allocations fail one at a time, and counts what the
// library allocated and has not freed. Native test programs only; link one of
// - voktp_alloc_faults, which replaces the program's global operator new and
//   delete (every form) with versions over malloc and free, and counts;
// - voktp_alloc_faults_untracked (the fuzzer), which replaces only the nothrow
//   forms of operator new and takes their memory from the throwing forms, so
//   that a sanitizer keeps every check of the allocator; Live(), IsLive() and Reset()
//   are not there.
//
//   allocfaults::FailNth(2);              // the library's 2nd allocation from now answers null
//   VOKTResult r = layer.GetLayerName(name);
//   if (allocfaults::Count() >= 2) { ... the 2nd allocation failed: check r, name ... }
//   EXPECT_EQ(allocfaults::Live(), 0);    // after the caller freed what it was handed
//
// An allocation "of the library" is a call of a nothrow operator new or new[]
// whose caller lies in libVOKTParasolid.so, or, in a program that links the
// library's objects instead of the shared library, anywhere in the program
// (nothing else there uses the nothrow forms). A throwing operator new called
// from libVOKTParasolid.so breaks the library's allocation rule: the program
// then stops with a message.
//
// Live() counts blocks, not bytes: a block is forgotten when anybody frees it.
// The blocks are remembered in a disguised form, so LeakSanitizer still sees a
// block that nobody points at as leaked.
#ifndef VOKTP_TESTS_ALLOCFAULTS_H
#define VOKTP_TESTS_ALLOCFAULTS_H

namespace allocfaults {

// The n-th allocation of the library from now answers null (1: the next one);
// later ones succeed again. 0 disarms. Starts the count afresh.
void FailNth(int n);
void Disarm();
// Allocations the library asked for since the last FailNth, Disarm or Reset,
// the failed one included.
int Count();
// Blocks the library allocated that nobody has freed yet.
int Live();
// Whether p is a block the library allocated that nobody has freed yet.
bool IsLive(const void* p);
// Disarms, starts the count afresh and forgets the blocks alive now.
void Reset();

}  // namespace allocfaults

#endif

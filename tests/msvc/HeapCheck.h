// A leak check for the Microsoft-ABI build, which has no LeakSanitizer: every
// module's malloc and operator new draw from the one heap of ucrtbase.dll, so
// a block that a run allocated and did not free is a block in use on that
// heap afterwards that was not in use before.
//
//   check::HeapBlocks before;
//   before.Take();
//   ... the run ...
//   int leaked = before.ReportNew("the run");  // each new block printed
//
// Blocks of the C runtime's own that a run may leave behind are kept out:
// Take() makes standard output unbuffered, so that its buffer, allocated at
// the first line written, is not among them.
#ifndef VOKTP_TESTS_MSVC_HEAPCHECK_H
#define VOKTP_TESTS_MSVC_HEAPCHECK_H

namespace check {

class HeapBlocks {
public:
    // Records the blocks in use now.
    void Take();
    // Prints each block in use now that was not at Take(), with who in the
    // line; answers their number (-1 when the heap could not be read).
    int ReportNew(const char* who) const;

private:
    static const int kMost = 4096;
    const void* blocks_[kMost];
    int count_;
};

}  // namespace check

#endif

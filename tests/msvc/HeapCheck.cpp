#include "HeapCheck.h"

#include "Console.h"

extern "C" {
// PROCESS_HEAP_ENTRY of a 32-bit process, as far as it is read here.
struct VoktpHeapEntry {
    const void* data;
    unsigned long bytes;
    unsigned char overhead;
    unsigned char region;
    unsigned short flags;
    unsigned long other[4];
};
__declspec(dllimport) int __stdcall HeapLock(void* heap);
__declspec(dllimport) int __stdcall HeapUnlock(void* heap);
__declspec(dllimport) int __stdcall HeapWalk(void* heap, VoktpHeapEntry* entry);
__declspec(dllimport) __INTPTR_TYPE__ __cdecl _get_heap_handle();
__declspec(dllimport) void* __cdecl __acrt_iob_func(unsigned index);
__declspec(dllimport) int __cdecl setvbuf(void* stream, char* buffer, int mode, __SIZE_TYPE__ size);
}

namespace check {

namespace {

const unsigned short kBusy = 0x0004;  // PROCESS_HEAP_ENTRY_BUSY
const int kUnbuffered = 0x0004;       // _IONBF

// Calls visit for each block in use on the C runtime's heap; false when the
// heap could not be locked. Nothing allocates on that heap meanwhile: visit
// must not either.
template <class Visit>
bool EachBlockInUse(Visit visit) {
    void* heap = reinterpret_cast<void*>(_get_heap_handle());
    if (heap == nullptr || !HeapLock(heap)) return false;
    VoktpHeapEntry entry = {};
    while (HeapWalk(heap, &entry))
        if (entry.flags & kBusy) visit(entry.data, entry.bytes);
    HeapUnlock(heap);
    return true;
}

}  // namespace

void HeapBlocks::Take() {
    setvbuf(__acrt_iob_func(1), nullptr, kUnbuffered, 0);
    count_ = 0;
    int count = 0;
    const void** blocks = blocks_;
    if (!EachBlockInUse([&](const void* block, unsigned long) {
            if (count < kMost) blocks[count] = block;
            ++count;
        }))
        count = -1;
    count_ = count;
}

int HeapBlocks::ReportNew(const char* who) const {
    if (count_ < 0) {
        standin::Print("  %s: the C runtime's heap could not be read\n", who);
        return -1;
    }
    if (count_ > kMost) {
        standin::Print("  %s: %d blocks in use on the C runtime's heap, more than the check keeps\n", who, count_);
        return -1;
    }
    // Printed after the walk, which must not allocate: the first few kept.
    const int kShown = 8;
    const void* leaked[kShown];
    unsigned long leakedBytes[kShown];
    int found = 0;
    const bool walked = EachBlockInUse([&](const void* block, unsigned long bytes) {
        for (int i = 0; i < count_; ++i)
            if (blocks_[i] == block) return;
        if (found < kShown) leaked[found] = block, leakedBytes[found] = bytes;
        ++found;
    });
    if (!walked) {
        standin::Print("  %s: the C runtime's heap could not be read\n", who);
        return -1;
    }
    for (int i = 0; i < found && i < kShown; ++i)
        standin::Print("  %s: a block of %lu bytes at %p left allocated\n", who, leakedBytes[i], leaked[i]);
    if (found > kShown) standin::Print("  %s: %d more blocks left allocated\n", who, found - kShown);
    return found;
}

}  // namespace check

// The library's one allocation path. It never throws: a failed allocation is
// a null pointer, and the new-expression then runs no constructor.
//
//   PartTagList* list = new (voktp::kAlloc) PartTagList();   // null on failure
//   int* tags = voktp::NewArray<int>(count);                  // null on failure
//
// An array whose element count comes from outside goes through NewArray: a
// new-expression whose byte count is too large for the compiler throws
// std::bad_array_new_length before any allocation function is asked, even a
// non-throwing one. `new (voktp::kAlloc) T[n]` is fine for counts known small.
//
// Memory comes from the runtime's nothrow operator new (or new[]), which takes
// it from malloc and calls the installed new-handler while malloc fails, so it
// is freed with ordinary delete (or delete[]), by the library or by a caller.
// This adds overloads with a tag of the library's own; the global operator
// new of the client's process is left alone.
#ifndef VOKTP_FRAME_ALLOCATE_H
#define VOKTP_FRAME_ALLOCATE_H

#include "frame/StandardLibrary.h"

namespace voktp {

struct AllocTag {};
constexpr AllocTag kAlloc{};

// Byte counts past 32 bits fail on every target, as they would in a 32-bit
// process, without asking malloc or the new-handler.
constexpr std::size_t kLargestAllocation = 0xFFFFFFFEu;

void* AllocateBytes(std::size_t bytes) noexcept;
void* AllocateArrayBytes(std::size_t bytes) noexcept;

}  // namespace voktp

inline void* operator new(std::size_t bytes, voktp::AllocTag) noexcept { return voktp::AllocateBytes(bytes); }
inline void* operator new[](std::size_t bytes, voktp::AllocTag) noexcept { return voktp::AllocateArrayBytes(bytes); }
// Called only when a constructor throws inside such a new-expression.
inline void operator delete(void* p, voktp::AllocTag) noexcept { ::operator delete(p); }
inline void operator delete[](void* p, voktp::AllocTag) noexcept { ::operator delete[](p); }

namespace voktp {

// null, without asking for memory, when count elements and the array's
// cookie would not fit in kLargestAllocation or in half the address space
// (the compiler's own limit for one object).
template <class T>
T* NewArray(std::size_t count) noexcept {
    constexpr std::size_t cookie = sizeof(std::size_t) > alignof(T) ? sizeof(std::size_t) : alignof(T);
    constexpr std::size_t halfSpace = kHalfAddressSpace;
    constexpr std::size_t largest = kLargestAllocation < halfSpace ? kLargestAllocation : halfSpace;
    if (count > (largest - cookie) / sizeof(T)) return nullptr;
    return new (kAlloc) T[count];
}

}  // namespace voktp

#endif

// The injector's memory from the program's own throwing operator new (the
// sanitizer's, where there is one), so that every check of the allocator
// stays, new against delete[] included. Live blocks are not counted.
#include <new>

#include "support/AllocFaultsMemory.h"

namespace allocfaults {
namespace detail {

void* Take(std::size_t bytes, std::size_t align, bool array, bool) noexcept {
    try {
        if (align == 0) return array ? ::operator new[](bytes) : ::operator new(bytes);
        const std::align_val_t a = static_cast<std::align_val_t>(align);
        return array ? ::operator new[](bytes, a) : ::operator new(bytes, a);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace detail
}  // namespace allocfaults

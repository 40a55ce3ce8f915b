#include "frame/Allocate.h"

namespace voktp {

void* AllocateBytes(std::size_t bytes) noexcept {
    if (bytes > kLargestAllocation) return nullptr;
    return ::operator new(bytes, std::nothrow);
}

void* AllocateArrayBytes(std::size_t bytes) noexcept {
    if (bytes > kLargestAllocation) return nullptr;
    return ::operator new[](bytes, std::nothrow);
}

}  // namespace voktp

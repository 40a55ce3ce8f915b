#include "document/TagArray.h"

#include "frame/Allocate.h"
#include "frame/StandardLibrary.h"

namespace voktp {
namespace {

struct Link {
    int* older;
};
static_assert(sizeof(Link) % alignof(int) == 0, "the tags follow the link unpadded");

// Bytes are counted here rather than by an int[n] new-expression: on a 32-bit
// target that one throws std::bad_array_new_length when n * 4 overflows. A
// count past 32 bits asks for 0xFFFFFFFF bytes, which the allocation refuses.
size_t BlockBytes(int count) {
    const unsigned long long bytes = sizeof(Link) + static_cast<unsigned long long>(count) * sizeof(int);
    return bytes > 0xFFFFFFFFu ? static_cast<size_t>(0xFFFFFFFFu) : static_cast<size_t>(bytes);
}

unsigned char* BlockOf(int* tags) { return reinterpret_cast<unsigned char*>(tags) - sizeof(Link); }

}  // namespace

int* CopyTags(int count, const int* source) noexcept {
    unsigned char* block = new (kAlloc) unsigned char[BlockBytes(count)];
    if (block == nullptr) return nullptr;
    new (block) Link{nullptr};
    int* tags = reinterpret_cast<int*>(block + sizeof(Link));
    std::memcpy(tags, source, static_cast<size_t>(count) * sizeof(int));
    return tags;
}

int*& OlderTags(int* tags) noexcept { return Launder(reinterpret_cast<Link*>(BlockOf(tags)))->older; }

void DeleteTags(int* tags) noexcept {
    if (tags != nullptr) delete[] BlockOf(tags);
}

}  // namespace voktp

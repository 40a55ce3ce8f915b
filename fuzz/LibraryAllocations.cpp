#include "LibraryAllocations.h"

#include <link.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>

namespace {

int counted = 0;
int failAt = 0;

struct Range {
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
};

int FindLibrary(dl_phdr_info* info, std::size_t, void* data) {
    if (info->dlpi_name == nullptr || std::strstr(info->dlpi_name, "libVOKTParasolid.so") == nullptr) return 0;
    Range* range = static_cast<Range*>(data);
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD) continue;
        const std::uintptr_t from = info->dlpi_addr + segment.p_vaddr;
        const std::uintptr_t to = from + segment.p_memsz;
        if (range->start == 0 || from < range->start) range->start = from;
        if (to > range->end) range->end = to;
    }
    return 1;
}

bool FromLibrary(void* caller) {
    static const Range range = [] {
        Range r;
        dl_iterate_phdr(&FindLibrary, &r);
        return r;
    }();
    const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(caller);
    return at >= range.start && at < range.end;
}

bool Fails(void* caller) {
    if (!FromLibrary(caller)) return false;
    ++counted;
    if (failAt == 0 || counted != failAt) return false;
    failAt = 0;
    return true;
}

template <class Allocate>
void* OrNull(Allocate allocate) noexcept {
    try {
        return allocate();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace

namespace fuzzalloc {

void FailNth(int n) {
    counted = 0;
    failAt = n > 0 ? n : 0;
}

void Disarm() { FailNth(0); }

}  // namespace fuzzalloc

#define FUZZALLOC_REPLACE __attribute__((noinline, visibility("default")))

FUZZALLOC_REPLACE void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    if (Fails(__builtin_return_address(0))) return nullptr;
    return OrNull([n] { return ::operator new(n); });
}
FUZZALLOC_REPLACE void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    if (Fails(__builtin_return_address(0))) return nullptr;
    return OrNull([n] { return ::operator new[](n); });
}
FUZZALLOC_REPLACE void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    if (Fails(__builtin_return_address(0))) return nullptr;
    return OrNull([n, a] { return ::operator new(n, a); });
}
FUZZALLOC_REPLACE void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    if (Fails(__builtin_return_address(0))) return nullptr;
    return OrNull([n, a] { return ::operator new[](n, a); });
}

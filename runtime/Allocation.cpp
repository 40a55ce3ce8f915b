// The forms of operator new and delete that the Microsoft toolchain links
// statically into each module: throwing and nothrow new, new[], delete and
// delete[] with and without a size. The aligned forms (std::align_val_t) are
// not here: nothing in this build allocates over-aligned types, and a module
// that did would fail to link rather than run without them. Memory comes from
// ucrtbase's malloc, so every module of the process shares one heap: a block
// from one module's new[] may be freed by another module's delete[].
//
// As the standard asks: while malloc fails, the installed new-handler runs and
// the allocation is tried again; with no handler, or one that freed nothing,
// the nothrow forms answer null and the others throw std::bad_alloc. A
// handler may also throw std::bad_alloc, the standard way to say it freed
// nothing: the throwing forms let it pass, the nothrow forms answer null.
// This file is built without /EHc (CMake), since the handler runs behind an
// extern "C" function of the runtime, which /EHc would take for one that
// cannot throw.
#include "runtime/CRuntime.h"

namespace std {
const nothrow_t nothrow{};
// msvcp140 raises a real std::bad_alloc, which a client catches by type.
[[noreturn]] __declspec(dllimport) void __cdecl _Xbad_alloc();
}  // namespace std

namespace {

// Null when malloc fails and the new-handler freed nothing; what the handler
// throws passes.
void* TryAllocate(std::size_t bytes) {
    if (bytes == 0) bytes = 1;  // a unique pointer for every request
    for (;;) {
        if (void* block = malloc(bytes)) return block;
        if (_callnewh(bytes) == 0) return nullptr;
    }
}

void* Allocate(std::size_t bytes) {
    void* block = TryAllocate(bytes);
    if (block == nullptr) std::_Xbad_alloc();
    return block;
}

void* AllocateOrNull(std::size_t bytes) noexcept {
    try {
        return TryAllocate(bytes);
    } catch (...) {
        return nullptr;
    }
}

}  // namespace

void* operator new(std::size_t bytes) { return Allocate(bytes); }
void* operator new[](std::size_t bytes) { return Allocate(bytes); }
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept { return AllocateOrNull(bytes); }
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept { return AllocateOrNull(bytes); }

void operator delete(void* block) noexcept { free(block); }
void operator delete[](void* block) noexcept { free(block); }
void operator delete(void* block, std::size_t) noexcept { free(block); }
void operator delete[](void* block, std::size_t) noexcept { free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { free(block); }

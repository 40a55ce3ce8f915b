// The injector's memory from malloc and free, with the library's live blocks
// counted (allocfaults::Live). Every form of operator new and delete is
// replaced, so that each block the library frees is seen.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>

#include "support/AllocFaults.h"
#include "support/AllocFaultsMemory.h"

namespace {

std::mutex lock;

// The library's live blocks: an open-addressing set of disguised addresses
// (address ^ kDisguise, so that a conservative leak scanner does not take
// the table for a reference). 0 marks a free slot.
constexpr std::size_t kSlots = std::size_t(1) << 16;
constexpr std::uintptr_t kDisguise = static_cast<std::uintptr_t>(0xA5C35A3CA5C35A3Cull);
std::uintptr_t slots[kSlots];
std::atomic<int> live{0};

std::size_t Home(std::uintptr_t key) {
    std::uint64_t h = static_cast<std::uint64_t>(key >> 4) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(h >> 40) & (kSlots - 1);
}

void Remember(void* p) {
    std::uintptr_t key = reinterpret_cast<std::uintptr_t>(p) ^ kDisguise;
    std::lock_guard<std::mutex> hold(lock);
    if (live.load() >= static_cast<int>(kSlots / 4 * 3)) {
        std::fputs("allocfaults: too many live library blocks to track\n", stderr);
        std::abort();
    }
    std::size_t i = Home(key);
    while (slots[i] != 0) i = (i + 1) & (kSlots - 1);
    slots[i] = key;
    ++live;
}

void Forget(void* p) {
    if (p == nullptr || live.load(std::memory_order_relaxed) == 0) return;
    std::uintptr_t key = reinterpret_cast<std::uintptr_t>(p) ^ kDisguise;
    std::lock_guard<std::mutex> hold(lock);
    std::size_t i = Home(key);
    while (slots[i] != key) {
        if (slots[i] == 0) return;  // not the library's
        i = (i + 1) & (kSlots - 1);
    }
    // Backward-shift deletion keeps every probe chain unbroken.
    std::size_t j = i;
    for (;;) {
        j = (j + 1) & (kSlots - 1);
        if (slots[j] == 0) break;
        std::size_t h = Home(slots[j]);
        bool stays = (i < j) ? (i < h && h <= j) : (i < h || h <= j);
        if (!stays) {
            slots[i] = slots[j];
            i = j;
        }
    }
    slots[i] = 0;
    --live;
}

void CheckNotLibrary(void* caller) {
    // In a program of the library's objects every caller is the library.
    if (allocfaults::detail::ProgramHoldsLibrary() || !allocfaults::detail::InLibrary(caller)) return;
    std::fputs(
        "allocfaults: libVOKTParasolid called a throwing operator new; "
        "it must allocate through voktp::kAlloc\n",
        stderr);
    std::abort();
}

// The standard loop: malloc, and while it fails the new-handler, or
// std::bad_alloc when there is none.
void* Obtain(std::size_t bytes, std::size_t align) {
    if (bytes == 0) bytes = 1;
    for (;;) {
        void* p = nullptr;
        if (align <= alignof(std::max_align_t)) {
            p = std::malloc(bytes);
        } else if (posix_memalign(&p, align, bytes) != 0) {
            p = nullptr;
        }
        if (p != nullptr) return p;
        std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) throw std::bad_alloc();
        handler();
    }
}

void* ObtainOrNull(std::size_t bytes, std::size_t align) noexcept {
    try {
        return Obtain(bytes, align);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* Throwing(std::size_t bytes, std::size_t align, void* caller) {
    CheckNotLibrary(caller);
    return Obtain(bytes, align);
}

void Release(void* p) noexcept {
    Forget(p);
    std::free(p);
}

}  // namespace

namespace allocfaults {

namespace detail {

void* Take(std::size_t bytes, std::size_t align, bool, bool library) noexcept {
    void* p = ObtainOrNull(bytes, align);
    if (library && p != nullptr) Remember(p);
    return p;
}

}  // namespace detail

int Live() { return live.load(); }

bool IsLive(const void* p) {
    if (p == nullptr) return false;
    const std::uintptr_t key = reinterpret_cast<std::uintptr_t>(p) ^ kDisguise;
    std::lock_guard<std::mutex> hold(lock);
    for (std::size_t i = Home(key); slots[i] != 0; i = (i + 1) & (kSlots - 1))
        if (slots[i] == key) return true;
    return false;
}

void Reset() {
    Disarm();
    std::lock_guard<std::mutex> hold(lock);
    std::memset(slots, 0, sizeof slots);
    live.store(0);
}

}  // namespace allocfaults

// The replacements. Not inlined, so that the return address is the caller's.
#define ALLOCFAULTS_REPLACE __attribute__((noinline, visibility("default")))
#define ALLOCFAULTS_CALLER __builtin_return_address(0)

ALLOCFAULTS_REPLACE void* operator new(std::size_t n) { return Throwing(n, 0, ALLOCFAULTS_CALLER); }
ALLOCFAULTS_REPLACE void* operator new[](std::size_t n) { return Throwing(n, 0, ALLOCFAULTS_CALLER); }
ALLOCFAULTS_REPLACE void* operator new(std::size_t n, std::align_val_t a) {
    return Throwing(n, static_cast<std::size_t>(a), ALLOCFAULTS_CALLER);
}
ALLOCFAULTS_REPLACE void* operator new[](std::size_t n, std::align_val_t a) {
    return Throwing(n, static_cast<std::size_t>(a), ALLOCFAULTS_CALLER);
}

ALLOCFAULTS_REPLACE void operator delete(void* p) noexcept { Release(p); }
ALLOCFAULTS_REPLACE void operator delete[](void* p) noexcept { Release(p); }
ALLOCFAULTS_REPLACE void operator delete(void* p, std::size_t) noexcept { Release(p); }
ALLOCFAULTS_REPLACE void operator delete[](void* p, std::size_t) noexcept { Release(p); }
ALLOCFAULTS_REPLACE void operator delete(void* p, std::align_val_t) noexcept { Release(p); }
ALLOCFAULTS_REPLACE void operator delete[](void* p, std::align_val_t) noexcept { Release(p); }
ALLOCFAULTS_REPLACE void operator delete(void* p, std::size_t, std::align_val_t) noexcept { Release(p); }
ALLOCFAULTS_REPLACE void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { Release(p); }
ALLOCFAULTS_REPLACE void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
ALLOCFAULTS_REPLACE void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }
ALLOCFAULTS_REPLACE void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { Release(p); }
ALLOCFAULTS_REPLACE void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { Release(p); }

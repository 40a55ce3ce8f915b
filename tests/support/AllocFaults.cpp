// The injector's core: which allocation is the library's, and the failure of
// the armed one. The nothrow forms of operator new are replaced here; the
// memory comes from the source linked beside (AllocFaultsMemory.h).
#include "support/AllocFaults.h"

#include <dlfcn.h>

#include <cstddef>
#include <cstring>
#include <mutex>
#include <new>

#include "support/AllocFaultsMemory.h"

namespace voktp {
// Resolves only in a program that links the library's objects itself; null
// when the library is the shared object.
__attribute__((weak)) void* AllocateBytes(std::size_t bytes) noexcept;
}  // namespace voktp

namespace {

std::mutex lock;
int counted = 0;
int failAt = 0;  // 0: disarmed

void* ProgramBase() {
    Dl_info program;
    if (dladdr(reinterpret_cast<void*>(&voktp::AllocateBytes), &program) == 0) return nullptr;
    return program.dli_fbase;
}

// True for the armed allocation, which then answers null.
bool Fails() {
    std::lock_guard<std::mutex> hold(lock);
    ++counted;
    if (failAt == 0 || counted != failAt) return false;
    failAt = 0;
    return true;
}

void* Nothrow(std::size_t bytes, std::size_t align, bool array, void* caller) noexcept {
    const bool library = allocfaults::detail::InLibrary(caller);
    if (library && Fails()) return nullptr;
    return allocfaults::detail::Take(bytes, align, array, library);
}

}  // namespace

namespace allocfaults {

namespace detail {

bool ProgramHoldsLibrary() { return &voktp::AllocateBytes != nullptr; }

bool InLibrary(void* caller) {
    Dl_info info;
    if (dladdr(caller, &info) == 0 || info.dli_fname == nullptr) return false;
    if (detail::ProgramHoldsLibrary()) {
        static void* const base = ProgramBase();
        return info.dli_fbase == base;
    }
    const char* name = std::strrchr(info.dli_fname, '/');
    name = name != nullptr ? name + 1 : info.dli_fname;
    return std::strncmp(name, "libVOKTParasolid.so", 19) == 0;
}

}  // namespace detail

void FailNth(int n) {
    std::lock_guard<std::mutex> hold(lock);
    counted = 0;
    failAt = n > 0 ? n : 0;
}

void Disarm() { FailNth(0); }

int Count() {
    std::lock_guard<std::mutex> hold(lock);
    return counted;
}

}  // namespace allocfaults

// The replacements. Not inlined, so that the return address is the caller's.
#define ALLOCFAULTS_REPLACE __attribute__((noinline, visibility("default")))
#define ALLOCFAULTS_CALLER __builtin_return_address(0)

ALLOCFAULTS_REPLACE void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    return Nothrow(n, 0, false, ALLOCFAULTS_CALLER);
}
ALLOCFAULTS_REPLACE void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    return Nothrow(n, 0, true, ALLOCFAULTS_CALLER);
}
ALLOCFAULTS_REPLACE void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return Nothrow(n, static_cast<std::size_t>(a), false, ALLOCFAULTS_CALLER);
}
ALLOCFAULTS_REPLACE void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return Nothrow(n, static_cast<std::size_t>(a), true, ALLOCFAULTS_CALLER);
}

// The little of the C++ standard library that the library's code uses, and
// nothing more: sizes, the nothrow allocation functions, placement new,
// memcpy and strcmp, and one unique owner.
//
// With a standard library this maps to its headers. The Microsoft-ABI build
// has none (VOKTP_NO_STANDARD_LIBRARY): there the names are declared here,
// the C functions come from the dynamic C runtime, and the nothrow operator
// new and std::nothrow from the runtime-support libraries linked into the
// module (runtime/, linked by cmake/msvc/MsvcModule.cmake).
#ifndef VOKTP_FRAME_STANDARDLIBRARY_H
#define VOKTP_FRAME_STANDARDLIBRARY_H

#if !defined(VOKTP_NO_STANDARD_LIBRARY)

#include <cstddef>
#include <cstring>
#include <new>

#else

namespace std {
using size_t = decltype(sizeof 0);
struct nothrow_t {
    explicit nothrow_t() = default;
};
extern const nothrow_t nothrow;
}  // namespace std

void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept;
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept;
void operator delete(void* p) noexcept;
void operator delete[](void* p) noexcept;
inline void* operator new(std::size_t, void* where) noexcept { return where; }
inline void operator delete(void*, void*) noexcept {}

extern "C" void* __cdecl memcpy(void* to, const void* from, std::size_t bytes);
extern "C" int __cdecl strcmp(const char* a, const char* b);

namespace std {
using ::memcpy;
using ::strcmp;
}  // namespace std

#endif

namespace voktp {

using std::size_t;

// The largest object size the compiler allows, half the address space.
constexpr size_t kHalfAddressSpace = static_cast<size_t>(__PTRDIFF_MAX__);

template <class T>
T* Launder(T* p) noexcept {
    return __builtin_launder(p);
}

// Deletes a single object or an array of them.
template <class T>
struct DeleteObject {
    void operator()(T* p) const noexcept { delete p; }
};
template <class T>
struct DeleteArray {
    void operator()(T* p) const noexcept { delete[] p; }
};

// Owns one pointer until Release hands it on; Deleter frees what is still
// owned when the owner goes. Neither copied nor moved.
template <class T, class Deleter = DeleteObject<T>>
class UniqueOwner {
public:
    explicit UniqueOwner(T* p = nullptr) noexcept : p_(p) {}
    ~UniqueOwner() {
        if (p_ != nullptr) Deleter()(p_);
    }
    UniqueOwner(const UniqueOwner&) = delete;
    UniqueOwner& operator=(const UniqueOwner&) = delete;

    T* Get() const noexcept { return p_; }
    T* operator->() const noexcept { return p_; }
    T& operator*() const noexcept { return *p_; }
    explicit operator bool() const noexcept { return p_ != nullptr; }
    T* Release() noexcept {
        T* p = p_;
        p_ = nullptr;
        return p;
    }

private:
    T* p_;
};

}  // namespace voktp

#endif

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <new>

#include "frame/Allocate.h"

#if defined(VOKTP_ALLOC_FAULTS)
#  include "support/AllocFaults.h"
#endif

namespace {

// Library allocations that reached operator new; -1 where that is not seen.
int AskedOperatorNew() {
#if defined(VOKTP_ALLOC_FAULTS)
    return allocfaults::Count();
#else
    return -1;
#endif
}

void StartCounting() {
#if defined(VOKTP_ALLOC_FAULTS)
    allocfaults::Reset();
#endif
}

int Expected(int count) { return AskedOperatorNew() < 0 ? -1 : count; }

struct WithDestructor {
    int value = 0;
    ~WithDestructor() { value = -1; }
};

const std::size_t kPast32Bits[] = {
    0xFFFFFFFFu,
    SIZE_MAX,
#if SIZE_MAX > 0xFFFFFFFFu
    static_cast<std::size_t>(0x100000000ull),
#endif
};

TEST(Allocate, ByteCountPast32BitsYieldsNullWithoutAskingOperatorNew) {
    for (std::size_t bytes : kPast32Bits) {
        SCOPED_TRACE(bytes);
        StartCounting();
        EXPECT_EQ(voktp::AllocateBytes(bytes), nullptr);
        EXPECT_EQ(voktp::AllocateArrayBytes(bytes), nullptr);
        EXPECT_EQ(operator new(bytes, voktp::kAlloc), nullptr);
        EXPECT_EQ(operator new[](bytes, voktp::kAlloc), nullptr);
        EXPECT_EQ(AskedOperatorNew(), Expected(0));
    }
}

#if defined(VOKTP_ALLOC_FAULTS)
// The largest byte count that fits in 32 bits is still asked of operator new
// (which the injector fails here, rather than hand out 4 GiB).
TEST(Allocate, TheLargest32BitByteCountIsAskedOfOperatorNew) {
    StartCounting();
    allocfaults::FailNth(1);
    EXPECT_EQ(voktp::AllocateBytes(0xFFFFFFFEu), nullptr);
    EXPECT_EQ(AskedOperatorNew(), 1);
    allocfaults::FailNth(1);
    EXPECT_EQ(voktp::AllocateArrayBytes(0xFFFFFFFEu), nullptr);
    EXPECT_EQ(AskedOperatorNew(), 1);
}
#endif

TEST(Allocate, SmallRequestsAreFreedWithPlainDelete) {
    StartCounting();
    int* one = new (voktp::kAlloc) int(7);
    int* many = new (voktp::kAlloc) int[3]{1, 2, 3};
    WithDestructor* objects = new (voktp::kAlloc) WithDestructor[2];
    ASSERT_NE(one, nullptr);
    ASSERT_NE(many, nullptr);
    ASSERT_NE(objects, nullptr);
    EXPECT_EQ(*one, 7);
    EXPECT_EQ(many[2], 3);
    EXPECT_EQ(AskedOperatorNew(), Expected(3));
    delete one;
    delete[] many;
    delete[] objects;
}

// Element counts from outside: the byte count, cookie included, may pass
// 32 bits or wrap around; the answer is null and nothing is thrown.
template <class T>
void ExpectNullArrays() {
    const std::uint64_t counts[] = {
        0xFFFFFFFFull / sizeof(T) + 1,
        sizeof(T) >= 4 ? 0x7FFFFFFFull : SIZE_MAX,  // the largest count an int carries
        sizeof(T) > 1 ? SIZE_MAX / sizeof(T) + 1 : SIZE_MAX,
        SIZE_MAX,
    };
    for (std::uint64_t wide : counts) {
        if (wide > SIZE_MAX) continue;
        std::size_t count = static_cast<std::size_t>(wide);
        SCOPED_TRACE(count);
        StartCounting();
        T* array = reinterpret_cast<T*>(alignof(T));
        EXPECT_NO_THROW(array = voktp::NewArray<T>(count));
        EXPECT_EQ(array, nullptr);
        EXPECT_EQ(AskedOperatorNew(), Expected(0));
    }
    T* small = voktp::NewArray<T>(4);
    EXPECT_NE(small, nullptr);
    delete[] small;
}

TEST(Allocate, NewArrayWithTooManyElementsYieldsNull) {
    ExpectNullArrays<char>();
    ExpectNullArrays<unsigned short>();
    ExpectNullArrays<int>();
    ExpectNullArrays<void*>();
    ExpectNullArrays<WithDestructor>();
}

#if defined(VOKTP_ALLOC_FAULTS) && SIZE_MAX > 0xFFFFFFFFu
// How often NewArray<T>(count) asked operator new, which fails it here
// rather than hand out up to 4 GiB.
template <class T>
int AskedFor(std::size_t count) {
    StartCounting();
    allocfaults::FailNth(1);
    T* array = voktp::NewArray<T>(count);
    const int asked = AskedOperatorNew();
    allocfaults::Disarm();
    EXPECT_EQ(array, nullptr);
    return asked;
}

// Natively the bound is the 32-bit one with the array's 8-byte cookie
// counted: the largest count under it is asked of operator new, one more is
// not, also where the elements alone would fit (a char array has no cookie).
// Half of a 32-bit address space is no bound in this process.
TEST(Allocate, NewArrayAsksOperatorNewForTheLargestCountThatFitsAndNoMore) {
    EXPECT_EQ(AskedFor<char>(0x80000000u), 1) << "half a 32-bit address space";
    EXPECT_EQ(AskedFor<char>(0xFFFFFFF6u), 1) << "0xFFFFFFFE bytes less the cookie";
    EXPECT_EQ(AskedFor<char>(0xFFFFFFF7u), 0) << "fits in 32 bits only without the cookie";
    EXPECT_EQ(AskedFor<int>(0x3FFFFFFDu), 1);
    EXPECT_EQ(AskedFor<int>(0x3FFFFFFEu), 0);
    EXPECT_EQ(AskedFor<WithDestructor>(0x3FFFFFFDu), 1) << "0xFFFFFFFC bytes with its cookie";
    EXPECT_EQ(AskedFor<WithDestructor>(0x3FFFFFFEu), 0);
}
#endif

}  // namespace

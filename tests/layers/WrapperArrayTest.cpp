// The pointer array that a list read hands out.
#include <gtest/gtest.h>

#include "VOKTParasolid.h"
#include "layers/GlobalList.h"

namespace {

// Past 32 bits of bytes the allocation fails; the multiplication never wraps
// to a small array that the read would then overrun.
TEST(WrapperArray, CountsWhoseBytesPass32BitsYieldNull) {
    for (int count : {0x40000000, 0x40000001, 0x7FFFFFFF}) {
        EXPECT_EQ(voktp::NewWrapperArray<VOKTParasolidLayer>(count), nullptr) << count;
        EXPECT_EQ(voktp::NewWrapperArray<VOKTParasolidLayerFilter>(count), nullptr) << count;
    }
}

TEST(WrapperArray, EntriesStartNull) {
    VOKTParasolidLayer** array = voktp::NewWrapperArray<VOKTParasolidLayer>(5);
    ASSERT_NE(array, nullptr);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(array[i], nullptr) << i;
    delete[] array;
}

}  // namespace

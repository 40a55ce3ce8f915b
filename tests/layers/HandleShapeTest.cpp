// Clients hold layers and filters by value and in arrays across the DLL
// boundary: each must be exactly its one handle.
#include <gtest/gtest.h>

#include <type_traits>

#include "VOKTParasolid.h"

template <class T>
void ExpectOneHandle() {
    EXPECT_EQ(sizeof(T), sizeof(void*));
    EXPECT_FALSE(std::is_polymorphic<T>::value);
    EXPECT_FALSE(std::has_virtual_destructor<T>::value);
    EXPECT_TRUE(std::is_standard_layout<T>::value);
}

TEST(HandleShape, LayerIsOneHandle) { ExpectOneHandle<VOKTParasolidLayer>(); }

TEST(HandleShape, LayerFilterIsOneHandle) { ExpectOneHandle<VOKTParasolidLayerFilter>(); }

TEST(HandleShape, LayerFilterTypeIsASigned32BitInteger) {
    EXPECT_EQ(sizeof(VOKTParasolidLayerFilterType), 4u);
    EXPECT_TRUE(std::is_signed<std::underlying_type<VOKTParasolidLayerFilterType>::type>::value);
}

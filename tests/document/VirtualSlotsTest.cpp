// A client compiled against the header calls the document's operations by
// slot: the base's in their order, then GetParts, DetachEntities and
// GetVisualizationData. Read from pointers to members, which in the ABI that
// both targets' compilers use hold 1 + the slot's byte offset.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "VOKTParasolid.h"

#if defined(__GNUC__)
namespace {

using D = VOKTParasolidDocument;

template <class Member>
long SlotOf(Member member) {
    struct {
        std::uintptr_t pointer;
        std::ptrdiff_t adjustment;
    } parts;
    static_assert(sizeof(member) == sizeof(parts), "a pointer to member is a pointer and an adjustment");
    std::memcpy(&parts, &member, sizeof parts);
    if ((parts.pointer & 1) == 0) return -1;  // not virtual
    return static_cast<long>((parts.pointer - 1) / sizeof(void*));
}

TEST(VirtualSlots, FollowTheBaseAndThenTheDocumentsOwnInOrder) {
    const long kDestructorSlots = 2;  // the complete and the deleting destructor
    const long slots[] = {
        SlotOf(&D::IsValid),
        SlotOf(static_cast<VOKTResult (D::*)(const unsigned short*)>(&D::SetFilePath)),
        SlotOf(static_cast<VOKTResult (D::*)(const char*)>(&D::SetFilePath)),
        SlotOf(&D::SetType),
        SlotOf(&D::GetUnit),
        SlotOf(&D::SetUnit),
        SlotOf(&D::GetHeaderInfo),
        SlotOf(&D::GetParts),
        SlotOf(&D::DetachEntities),
        SlotOf(&D::GetVisualizationData),
    };
    EXPECT_EQ(slots[0], 0);
    EXPECT_EQ(slots[1], 1 + kDestructorSlots);
    for (std::size_t i = 2; i < sizeof slots / sizeof slots[0]; ++i) EXPECT_EQ(slots[i], slots[i - 1] + 1) << i;
}

}  // namespace
#endif

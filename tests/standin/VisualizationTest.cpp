// Visualization: the import result owns the handle it was given; the data
// it answers is a value of its own.
#include <gtest/gtest.h>

#include "VOKTop.h"
#include "World.h"
#include "support/HostTest.h"

namespace call = standin::call;

namespace {

using standin::world::Kind;

// Follows a payload from an import result into VOKTopVisuData values and counts live handles and
// payloads to show who owns what. The handle given to SetImpl ends with the import result, while
// each data value holds a payload of its own and can outlive its source. Assignment is checked
// with a null handle, with a throw, and onto itself. The last test leaves this path and looks at
// the text stored with host documents.
class Visualization : public HostTest {};

TEST_F(Visualization, DataKeepsItsPayloadAfterTheImportResultIsGone) {
    VOKTopVisuData kept;
    EXPECT_EQ(standin::VisuText(kept), "");
    {
        VOKTopVisuImportResult result;
        result.SetImpl(standin::world::NewVisuPayload("wheel", Kind::VisuHandle));
        EXPECT_EQ(standin::LiveObjects().visuHandles, 1);
        VOKTopVisuData answered = result.GetVisualizationData();
        kept = answered;
        // One payload each for answered and kept; the handle's own is counted under visuHandles.
        EXPECT_EQ(standin::LiveObjects().visuPayloads, 2);
    }
    EXPECT_EQ(standin::LiveObjects().visuHandles, 0) << "the import result freed its handle";
    EXPECT_EQ(standin::LiveObjects().visuPayloads, 1);
    EXPECT_EQ(standin::VisuText(kept), "wheel");
    VOKTopVisuData copy(kept);
    // Different addresses with equal text: copying duplicates the payload, so each value can free
    // its own.
    EXPECT_NE(copy.GetPayload(), kept.GetPayload());
    EXPECT_EQ(standin::VisuText(copy), "wheel");
}

TEST_F(Visualization, NullHandleGivesEmptyData) {
    VOKTopVisuData data;
    {
        VOKTopVisuImportResult result;
        result.SetImpl(nullptr);
        data = result.GetVisualizationData();
    }
    EXPECT_EQ(data.GetPayload(), nullptr);
    // Even an empty answer goes through the assignment operator, once.
    EXPECT_EQ(standin::CallCount(call::VOKTopVisuData_Assign), 1u);
}

TEST_F(Visualization, AssignmentThatThrowsKeepsTheTarget) {
    VOKTopVisuImportResult result;
    result.SetImpl(standin::world::NewVisuPayload("old", Kind::VisuHandle));
    VOKTopVisuData data;
    data = result.GetVisualizationData();
    VOKTopVisuImportResult other;
    other.SetImpl(standin::world::NewVisuPayload("new", Kind::VisuHandle));
    // Scripted only after the first assignment to data, which would otherwise have used up the
    // fault.
    standin::ScriptFault(call::VOKTopVisuData_Assign, standin::Fault::Throw(2));
    ExpectHostThrow([&] { data = other.GetVisualizationData(); }, 2);
    EXPECT_EQ(standin::VisuText(data), "old");
    // An assignment that freed its target before copying would lose the text here.
    data = data;
    EXPECT_EQ(standin::VisuText(data), "old") << "self-assignment";
}

TEST_F(Visualization, DocumentsCarryADefaultText) {
    void* first = standin::world::NewDocument("Parasolid", "ZEMBMILPart");
    void* second = standin::world::NewDocument("Parasolid", "ZEMBMILPart");
    // Documents are numbered from 1 in order of creation, so this holds only while the numbering
    // starts afresh for the test.
    EXPECT_EQ(standin::world::FindDocument(second)->number, 2);
    EXPECT_EQ(standin::world::FindDocument(second)->visualizationText, "visualization of document 2");
    standin::SetVisualizationText(first, "gear");
    EXPECT_EQ(standin::world::FindDocument(first)->visualizationText, "gear");
}

}  // namespace

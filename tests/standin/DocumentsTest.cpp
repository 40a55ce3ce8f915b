// Host documents: the record copies share, and native data bound, handed
// out and detached.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "VOKTMerix.h"
#include "VOKTMerixC.h"
#include "support/HostTest.h"

namespace call = standin::call;

namespace {

// Drives documents through both the C++ class and the C functions, and compares their answers with
// the host's own record, which is reached through the raw handle from GetData. A test builds a
// Doc, takes its handle, binds data or scripts a fault, then calls and checks the result code
// together with the out-pointers. Faults and recorded calls are state shared with the host, so a
// fault has to be scripted before the call it is meant for. The two result tests at the end use no
// host fixture and check only how codes are judged and combined.
struct Doc : VOKTDocument {
    Doc() : VOKTDocument("Parasolid", nullptr, "ZEMBMILPart") {}
};

// Matches the layout of the record the host binds, because GetNativeData hands it out as an
// untyped pointer that is then cast to this type. Changing the order or types of the fields would
// misread the host's memory.
struct TagRecord {
    std::int32_t count;
    std::int32_t* tags;
};

class Documents : public HostTest {};

TEST_F(Documents, CopiesShareTheRecordWhichOutlivesThem) {
    // Declared outside the block because the handle is used again after both wrappers are gone.
    void* handle = nullptr;
    {
        Doc doc;
        handle = doc.GetData();
        ASSERT_NE(handle, nullptr);
        Doc copy(doc);
        EXPECT_EQ(copy.GetData(), handle);
        // Writes through the copy and reads back through the raw handle, so a copy with a path of
        // its own would be caught.
        EXPECT_EQ(copy.SetFilePath("C:/parts/a.x_t").GetCode(), 0);
        EXPECT_EQ(standin::DocumentFilePath(handle), "C:/parts/a.x_t");
        const unsigned short wide[] = {'b', 0xE9, 0};
        doc.SetFilePath(wide);
        EXPECT_EQ(standin::DocumentFilePath(handle), "b\\u00E9");
    }
    // Destroying the wrappers does not remove the document from the host, so the handle still
    // finds the last path written.
    EXPECT_EQ(standin::DocumentCount(), 1);
    EXPECT_EQ(standin::DocumentFilePath(handle), "b\\u00E9");
    std::vector<standin::Call> made = standin::CallsOf(call::VOKTDocument_Constructor);
    // One entry for two wrappers: copying doc does not pass through this constructor. The word 0
    // is the null second argument, and the two strings are kept apart in texts.
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].words, std::vector<std::uintptr_t>{0});
    EXPECT_EQ(made[0].texts, (std::vector<std::string>{"Parasolid", "ZEMBMILPart"}));
    EXPECT_EQ(standin::CallCount(call::VOKTDocument_Destructor), 2u);
    EXPECT_EQ(standin::CallCount(call::VOKTObject_SetData), 0u) << "the constructor attaches its handle quietly";
}

TEST_F(Documents, ConstructorThrowMakesNoDocument) {
    standin::ScriptFault(call::VOKTDocument_Constructor, standin::Fault::Throw(4));
    ExpectHostThrow([] { Doc doc; }, 4);
    EXPECT_EQ(standin::DocumentCount(), 0);
    // The language runs no destructor for an object whose constructor threw, so a count above 0
    // would mean something was torn down that never existed.
    EXPECT_EQ(standin::CallCount(call::VOKTDocument_Destructor), 0u);
}

TEST_F(Documents, HostBoundRecordIsHandedOutWithItsType) {
    Doc doc;
    void* h = doc.GetData();
    const int tags[] = {11, 12};
    standin::BindNativeData(h, 2, tags, "ZEMBMILPart");
    void* record = nullptr;
    void* type = nullptr;
    ASSERT_EQ(VOKTCDocument_GetNativeData(h, &record, &type), 0);
    ASSERT_EQ(record, standin::BoundRecord(h));
    const TagRecord* r = static_cast<const TagRecord*>(record);
    EXPECT_EQ(r->count, 2);
    EXPECT_EQ(r->tags, standin::BoundHostTags(h));
    // Compares addresses, not contents: the record must not point into the local array.
    EXPECT_NE(static_cast<const void*>(r->tags), static_cast<const void*>(tags)) << "tags are copied";
    EXPECT_EQ(r->tags[1], 12);

    // The type also arrives as an untyped pointer, and a VOKTValue given it through SetData reads
    // it back as text.
    VOKTValue value;
    value.SetData(type);
    EXPECT_STREQ(static_cast<const char*>(value), "ZEMBMILPart");
}

TEST_F(Documents, CallersRecordIsBoundUntilDetached) {
    Doc doc;
    void* h = doc.GetData();
    TagRecord mine = {0, nullptr};
    EXPECT_EQ(VOKTCDocument_SetNativeData(h, &mine, "ZEMBMILPart"), 0);
    EXPECT_EQ(standin::BoundRecord(h), &mine);
    EXPECT_EQ(standin::BoundType(h), "ZEMBMILPart");
    // Null because the caller brought the whole record, so the host made no tag array of its own.
    EXPECT_EQ(standin::BoundHostTags(h), nullptr);

    EXPECT_EQ(VOKTCDocument_DetachNativeData(h), 0);
    EXPECT_TRUE(standin::IsDetached(h));
    EXPECT_EQ(standin::BoundRecord(h), nullptr);
    // Both variables start at a known non-null address, so that even a null written by the failing
    // call would show.
    void* record = &mine;
    void* type = &mine;
    EXPECT_EQ(VOKTCDocument_GetNativeData(h, &record, &type), standin::code::NoNativeData);
    EXPECT_EQ(record, &mine) << "nothing written";
    EXPECT_EQ(type, &mine);

    // Binding again ends the detached state.
    const int tag = 5;
    standin::BindNativeData(h, 1, &tag, "ZEMBMILPart");
    EXPECT_FALSE(standin::IsDetached(h));
}

TEST_F(Documents, GetNativeDataFaults) {
    Doc doc;
    void* h = doc.GetData();
    const int tag = 5;
    standin::BindNativeData(h, 1, &tag, "ZEMBMILPart");
    const std::uintptr_t garbage = 0xBAD0;
    // The value in expected counts only where written is true; otherwise record must still be the
    // null it started with. Fail and Null both write nothing but answer a failure and 0.
    // FailWriting answers a failure and still writes, so a failing code alone does not prove the
    // variables untouched. Code(3) does the real work and changes only the answer.
    struct Case {
        standin::Fault fault;
        long code;
        bool written;
        std::uintptr_t expected;
    } cases[] = {
        {standin::Fault::Fail(0x01000009), 0x01000009, false, 0},
        {standin::Fault::FailWriting(garbage), standin::code::UnknownDocument, true, garbage},
        {standin::Fault::Null(), 0, false, 0},
        {standin::Fault::Code(3), 3, true, reinterpret_cast<std::uintptr_t>(standin::BoundRecord(h))},
    };
    for (const Case& c : cases) {
        // A scripted fault serves one call, so each round scripts its own just before calling.
        standin::ScriptFault(call::VOKTCDocument_GetNativeData, c.fault);
        void* record = nullptr;
        void* type = nullptr;
        EXPECT_EQ(VOKTCDocument_GetNativeData(h, &record, &type), c.code);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(record), c.written ? c.expected : 0u);
        EXPECT_EQ(type != nullptr, c.written);
    }
    // Success with the document's own type and no record, over the garbage
    // that the caller's variables held.
    standin::ScriptFault(call::VOKTCDocument_GetNativeData, standin::Fault::NullRecord());
    void* record = &doc;
    void* type = nullptr;
    EXPECT_EQ(VOKTCDocument_GetNativeData(h, &record, &type), standin::code::Success);
    EXPECT_EQ(record, nullptr);
    ASSERT_NE(type, nullptr);
    EXPECT_STREQ(static_cast<const char*>(type), "ZEMBMILPart");
}

TEST_F(Documents, UnknownDocumentAnswersFailure) {
    // The address of a local was never given out as a document handle, so the lookup has to miss.
    int notADocument = 0;
    void* record = nullptr;
    void* type = nullptr;
    EXPECT_EQ(VOKTCDocument_SetNativeData(&notADocument, &record, "ZEMBMILPart"), standin::code::UnknownDocument);
    EXPECT_EQ(VOKTCDocument_GetNativeData(&notADocument, &record, &type), standin::code::UnknownDocument);
    EXPECT_EQ(VOKTCDocument_DetachNativeData(nullptr), standin::code::UnknownDocument);
    // Still null after a failed bind and a failed get, both of which had its address.
    EXPECT_EQ(record, nullptr);
}

TEST_F(Documents, IsValidFollowsDataAndFaults) {
    Doc doc;
    EXPECT_TRUE(doc.IsValid());
    // Two ways to the same answer: here the call itself fails, and with Code(0) below it answers
    // 0. Each fault is used up by one call.
    standin::ScriptFault(call::VOKTObject_IsValid, standin::Fault::Fail());
    EXPECT_FALSE(doc.IsValid());
    standin::ScriptFault(call::VOKTObject_IsValid, standin::Fault::Code(0));
    EXPECT_FALSE(doc.IsValid());
    void* h = doc.GetData();
    // With both faults spent, only the missing data can make the answer false now.
    doc.SetData(nullptr);
    EXPECT_FALSE(doc.IsValid());
    doc.SetData(h);
    ASSERT_EQ(standin::CallsOf(call::VOKTObject_SetData).size(), 2u);
    // Entry 1 is the call that puts the handle back, and word 1 of that entry is the data passed.
    EXPECT_EQ(standin::CallsOf(call::VOKTObject_SetData)[1].words[1], reinterpret_cast<std::uintptr_t>(h));
}

TEST(DocumentsResult, SuccessIsATopByteOfZero) {
    // Only bits 24 to 31 decide. 0x00FFFFFF fills everything below them and is a success,
    // 0x01000001 sets the lowest of them and is a failure, and -1 has them all set.
    struct Case {
        long code;
        bool success;
    } cases[] = {{0, true}, {5, true}, {0x00FFFFFF, true}, {0x01000001, false}, {0x0100000A, false}, {-1, false}};
    for (const Case& c : cases) EXPECT_EQ(VOKTResult(c.code).IsSuccess(), c.success) << std::hex << c.code;
}

TEST(DocumentsResult, CombiningKeepsTheFirstFailureOrTheLeftSuccess) {
    // The right code is taken only when the left is a success and the right a failure. So 0 with 5
    // stays 0, losing the right's success code, and 0x0100000A is not replaced by the later
    // 0x01000001.
    struct Case {
        long left, right, combined;
    } cases[] = {{0, 0x01000001, 0x01000001}, {5, 0, 5}, {0, 5, 0}, {0x0100000A, 0x01000001, 0x0100000A},
                 {0x01000004, 0, 0x01000004}};
    for (const Case& c : cases) {
        VOKTResult r(c.left);
        r &= VOKTResult(c.right);
        EXPECT_EQ(r.GetCode(), c.combined) << std::hex << c.left << " &= " << c.right;
    }
}

}  // namespace

// The document through the import library: constructors and destructor in one
// bracket each, its own and its inherited virtual operations through the
// vftable, a client class derived from it, and arrays of documents.
#include "Kit.h"

using kit::Code;

namespace {

const int kTags[3] = {1001, 1002, 1003};

// A client's own document class, as a translator would derive one.
class ClientDocument : public VOKTParasolidDocument {
public:
    ClientDocument(int count, const int* tags, bool* destroyed)
        : VOKTParasolidDocument(count, tags), destroyed_(destroyed) {}
    ~ClientDocument() override { *destroyed_ = true; }
    VOKTResult GetParts(int& partCount, const int*& partTags) override {
        ++calls;
        return VOKTParasolidDocument::GetParts(partCount, partTags);
    }
    int calls = 0;

private:
    bool* destroyed_;
};

}  // namespace

VOKTP_CASE(DocumentFromTagsHandsThemBack) {
    {
        VOKTParasolidDocument document(3, kTags);
        VOKTP_CHECK(document.IsValid());
        VOKTP_CHECK(kit::SameText(document.GetData(), "ZEMBMILPart", standin::BoundType));
        int count = 0;
        const int* tags = nullptr;
        VOKTP_CHECK_EQ(Code(document.GetParts(count, tags)), ResultSuccess);
        VOKTP_CHECK_EQ(count, 3);
        VOKTP_CHECK(tags != nullptr && tags != kTags);
        if (tags) VOKTP_CHECK(tags[0] == 1001 && tags[2] == 1003);
        VOKTP_CHECK(standin::BoundRecord(document.GetData()) != nullptr);
    }
    VOKTP_CHECK(kit::BracketsClosed());
    VOKTP_CHECK_EQ(standin::CallCount(standin::call::VOKTZarnSystem_Deactivate), 3);
}

VOKTP_CASE(DocumentFilledByTheHostReadDetachedVisualized) {
    VOKTParasolidDocument document;
    const int hostTags[2] = {7, 8};
    standin::BindNativeData(document.GetData(), 2, hostTags, "ZEMBMILPart");
    standin::SetVisualizationText(document.GetData(), "shaded");
    int count = 0;
    const int* tags = nullptr;
    VOKTP_CHECK_EQ(Code(document.GetParts(count, tags)), ResultSuccess);
    VOKTP_CHECK(count == 2 && tags && tags[1] == 8);

    VOKTP_CHECK_EQ(Code(document.DetachEntities()), ResultSuccess);
    VOKTP_CHECK(standin::IsDetached(document.GetData()));
    VOKTP_CHECK_EQ(Code(document.GetParts(count, tags)), standin::code::NoNativeData);
    VOKTP_CHECK_EQ(count, 0);

    VOKTopVisuData visu;
    VOKTP_CHECK_EQ(Code(document.GetVisualizationData(visu)), ResultSuccess);
    char text[64];
    standin::VisuText(visu, text, sizeof text);
    VOKTP_CHECK(kit::SameText(static_cast<const char*>(text), "shaded"));
    VOKTP_CHECK(kit::BracketsClosed());
}

VOKTP_CASE(DocumentInvalidOrUnknown) {
    VOKTParasolidDocument document(3, kTags);
    standin::ScriptFault(standin::call::VOKTObject_IsValid, standin::Fault::Fail());
    int count = -1;
    const int* tags = kTags;
    VOKTP_CHECK_EQ(Code(document.GetParts(count, tags)), ResultInvalidObject);
    VOKTP_CHECK(count == -1 && tags == kTags);
    standin::ScriptFault(standin::call::VOKTCDocument_DetachNativeData, standin::Fault::Fail(0x01000009));
    VOKTP_CHECK_EQ(Code(document.DetachEntities()), 0x01000009);
}

VOKTP_CASE(DocumentCopyAndAssignment) {
    VOKTParasolidDocument document(3, kTags);
    VOKTParasolidDocument copy(document);
    VOKTP_CHECK(copy.GetData() == document.GetData());
    int count = 0;
    const int* tags = nullptr;
    const int* original = nullptr;
    VOKTP_CHECK(document.GetParts(count, original).IsSuccess());
    VOKTP_CHECK_EQ(Code(copy.GetParts(count, tags)), ResultSuccess);
    VOKTP_CHECK(count == 3 && tags != original);

    VOKTParasolidDocument other;
    other = document;
    VOKTP_CHECK(other.GetData() == document.GetData());
    VOKTP_CHECK_EQ(Code(other.GetParts(count, tags)), ResultSuccess);
    VOKTP_CHECK_EQ(count, 3);
    VOKTP_CHECK_EQ(standin::DocumentCount(), 2);
}

// The host's virtual operations, inherited unchanged, answer through the
// vftable with their results returned through the hidden pointer.
VOKTP_CASE(InheritedOperationsThroughTheBase) {
    VOKTParasolidDocument document;
    VOKTDocument& base = document;
    const unsigned short wide[] = {'C', ':', 0x00C4, 0};
    VOKTP_CHECK_EQ(Code(base.SetFilePath("C:/parts/a.x_t")), ResultSuccess);
    VOKTP_CHECK(kit::SameText(document.GetData(), "C:/parts/a.x_t", standin::DocumentFilePath));
    VOKTP_CHECK_EQ(Code(base.SetFilePath(wide)), ResultSuccess);
    VOKTP_CHECK_EQ(standin::CallCount(standin::call::VOKTDocument_SetFilePath_u16), 1);
    VOKTP_CHECK_EQ(Code(base.SetType("Parasolid")), ResultSuccess);
    VOKTUnit unit = {3, 25.4};
    VOKTP_CHECK_EQ(Code(base.SetUnit(unit)), ResultSuccess);
    VOKTUnit read = {0, 0.0};
    VOKTP_CHECK_EQ(Code(base.GetUnit(read)), ResultSuccess);
    VOKTP_CHECK(read.kind == 3 && read.scale == 25.4);
    VOKTDocumentHeaderInfo info = {0, nullptr};
    VOKTP_CHECK_EQ(Code(base.GetHeaderInfo(info)), ResultSuccess);
    VOKTP_CHECK(info.version == 1 && kit::SameText(info.author, "stand-in host"));
    standin::ScriptFault(standin::call::VOKTDocument_SetType, standin::Fault::Code(0x01000007));
    VOKTP_CHECK_EQ(Code(base.SetType("x")), 0x01000007);
}

VOKTP_CASE(ClientClassCalledThroughTheVftableDeletedThroughTheBase) {
    bool destroyed = false;
    ClientDocument* client = new ClientDocument(2, kTags, &destroyed);
    VOKTParasolidDocument* document = client;
    int count = 0;
    const int* tags = nullptr;
    VOKTP_CHECK_EQ(Code(document->GetParts(count, tags)), ResultSuccess);
    VOKTP_CHECK_EQ(client->calls, 1);
    VOKTP_CHECK(count == 2 && tags && tags[1] == 1002);
    VOKTObject* object = client;
    VOKTP_CHECK(object->IsValid());
    // The host DLL saw the object it was called on.
    VOKTP_CHECK_EQ(standin::JournalWord(standin::JournalSize() - 1, 0), reinterpret_cast<unsigned long>(object));
    VOKTDocument* base = client;
    delete base;
    VOKTP_CHECK(destroyed);
    VOKTP_CHECK_EQ(standin::CallCount(standin::call::VOKTDocument_Destructor), 1);
    VOKTP_CHECK(kit::BracketsClosed());
}

// The vector deleting destructor in the vftable: delete[] of the client's
// array destroys each document once.
VOKTP_CASE(DocumentArraysMadeAndFreedByTheClient) {
    VOKTParasolidDocument* documents = new VOKTParasolidDocument[3];
    VOKTP_CHECK_EQ(standin::DocumentCount(), 3);
    VOKTP_CHECK(documents[0].GetData() != documents[2].GetData());
    VOKTP_CHECK(documents[2].IsValid());
    delete[] documents;
    VOKTP_CHECK_EQ(standin::CallCount(standin::call::VOKTDocument_Destructor), 3);
    VOKTP_CHECK(kit::BracketsClosed());
}

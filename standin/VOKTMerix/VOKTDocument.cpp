#include "QuietData.h"
#include "VOKTMerix.h"
#include "World.h"

using namespace standin::world;
namespace call = standin::call;
using standin::FaultKind;

namespace {

// The scripted answer of a document setter or getter: a Fail answers its code
// without work; a Code does the work and answers its code.
struct Answer {
    Armed armed;
    bool skipWork() const { return armed.is(FaultKind::Fail); }
    long code(long worked) const {
        if (armed.is(FaultKind::Fail) || armed.is(FaultKind::Code)) return armed.fault.code;
        return worked;
    }
};

}  // namespace

VOKTDocument::VOKTDocument(const char* documentType, const void* reserved, const char* nativeDataType) {
    Enter(call::VOKTDocument_Constructor, {W(reserved)}, {T(documentType), T(nativeDataType)});
    standin_merix::SetDataQuietly(*this, NewDocument(documentType, nativeDataType));
}

VOKTDocument::~VOKTDocument() { EnterNoThrow(call::VOKTDocument_Destructor, {W(GetData())}); }

VOKTResult VOKTDocument::SetFilePath(const unsigned short* path) {
    Answer a = {Enter(call::VOKTDocument_SetFilePath_u16, {W(GetData())}, {T(path)})};
    if (a.skipWork()) return a.code(0);
    DocumentRecord* doc = FindDocument(GetData());
    if (!doc) return a.code(standin::code::UnknownDocument);
    doc->filePath = T(path);
    return a.code(0);
}

VOKTResult VOKTDocument::SetFilePath(const char* path) {
    Answer a = {Enter(call::VOKTDocument_SetFilePath, {W(GetData())}, {T(path)})};
    if (a.skipWork()) return a.code(0);
    DocumentRecord* doc = FindDocument(GetData());
    if (!doc) return a.code(standin::code::UnknownDocument);
    doc->filePath = T(path);
    return a.code(0);
}

VOKTResult VOKTDocument::SetType(const char* type) {
    Answer a = {Enter(call::VOKTDocument_SetType, {W(GetData())}, {T(type)})};
    if (a.skipWork()) return a.code(0);
    DocumentRecord* doc = FindDocument(GetData());
    if (!doc) return a.code(standin::code::UnknownDocument);
    doc->documentType = T(type);
    return a.code(0);
}

VOKTResult VOKTDocument::GetUnit(VOKTUnit& unit) const {
    Answer a = {Enter(call::VOKTDocument_GetUnit, {W(GetData()), W(&unit)})};
    if (a.skipWork()) return a.code(0);
    DocumentRecord* doc = FindDocument(GetData());
    if (!doc) return a.code(standin::code::UnknownDocument);
    unit.kind = doc->unitKind;
    unit.scale = doc->unitScale;
    return a.code(0);
}

VOKTResult VOKTDocument::SetUnit(const VOKTUnit& unit) {
    Answer a = {Enter(call::VOKTDocument_SetUnit, {W(GetData()), W(unit.kind)})};
    if (a.skipWork()) return a.code(0);
    DocumentRecord* doc = FindDocument(GetData());
    if (!doc) return a.code(standin::code::UnknownDocument);
    doc->unitKind = unit.kind;
    doc->unitScale = unit.scale;
    return a.code(0);
}

VOKTResult VOKTDocument::GetHeaderInfo(VOKTDocumentHeaderInfo& info) const {
    Answer a = {Enter(call::VOKTDocument_GetHeaderInfo, {W(GetData()), W(&info)})};
    if (a.skipWork()) return a.code(0);
    DocumentRecord* doc = FindDocument(GetData());
    if (!doc) return a.code(standin::code::UnknownDocument);
    info.version = 1;
    info.author = "stand-in host";
    return a.code(0);
}

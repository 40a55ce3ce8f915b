#include "MemberCalls.h"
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

namespace standin_merix {

void* BeginDocument(const char* documentType, const void* reserved, const char* nativeDataType) {
    Enter(call::VOKTDocument_Constructor, {W(reserved)}, {T(documentType), T(nativeDataType)});
    return NewDocument(documentType, nativeDataType);
}

void EndDocument(void* data) { EnterNoThrow(call::VOKTDocument_Destructor, {W(data)}); }

long DocumentSetFilePath(void* data, const unsigned short* path) {
    Answer a = {Enter(call::VOKTDocument_SetFilePath_u16, {W(data)}, {T(path)})};
    if (a.skipWork()) return a.code(0);
    DocumentRecord* doc = FindDocument(data);
    if (!doc) return a.code(standin::code::UnknownDocument);
    doc->filePath = T(path);
    return a.code(0);
}

long DocumentSetFilePath(void* data, const char* path) {
    Answer a = {Enter(call::VOKTDocument_SetFilePath, {W(data)}, {T(path)})};
    if (a.skipWork()) return a.code(0);
    DocumentRecord* doc = FindDocument(data);
    if (!doc) return a.code(standin::code::UnknownDocument);
    doc->filePath = T(path);
    return a.code(0);
}

long DocumentSetType(void* data, const char* type) {
    Answer a = {Enter(call::VOKTDocument_SetType, {W(data)}, {T(type)})};
    if (a.skipWork()) return a.code(0);
    DocumentRecord* doc = FindDocument(data);
    if (!doc) return a.code(standin::code::UnknownDocument);
    doc->documentType = T(type);
    return a.code(0);
}

long DocumentGetUnit(void* data, VOKTUnit& unit) {
    Answer a = {Enter(call::VOKTDocument_GetUnit, {W(data), W(&unit)})};
    if (a.skipWork()) return a.code(0);
    DocumentRecord* doc = FindDocument(data);
    if (!doc) return a.code(standin::code::UnknownDocument);
    unit.kind = doc->unitKind;
    unit.scale = doc->unitScale;
    return a.code(0);
}

long DocumentSetUnit(void* data, const VOKTUnit& unit) {
    Answer a = {Enter(call::VOKTDocument_SetUnit, {W(data), W(unit.kind)})};
    if (a.skipWork()) return a.code(0);
    DocumentRecord* doc = FindDocument(data);
    if (!doc) return a.code(standin::code::UnknownDocument);
    doc->unitKind = unit.kind;
    doc->unitScale = unit.scale;
    return a.code(0);
}

long DocumentGetHeaderInfo(void* data, VOKTDocumentHeaderInfo& info) {
    Answer a = {Enter(call::VOKTDocument_GetHeaderInfo, {W(data), W(&info)})};
    if (a.skipWork()) return a.code(0);
    DocumentRecord* doc = FindDocument(data);
    if (!doc) return a.code(standin::code::UnknownDocument);
    info.version = 1;
    info.author = "stand-in host";
    return a.code(0);
}

}  // namespace standin_merix

VOKTDocument::VOKTDocument(const char* documentType, const void* reserved, const char* nativeDataType) {
    standin_merix::SetDataQuietly(*this, standin_merix::BeginDocument(documentType, reserved, nativeDataType));
}

VOKTDocument::~VOKTDocument() { standin_merix::EndDocument(GetData()); }

VOKTResult VOKTDocument::SetFilePath(const unsigned short* path) {
    return standin_merix::DocumentSetFilePath(GetData(), path);
}
VOKTResult VOKTDocument::SetFilePath(const char* path) { return standin_merix::DocumentSetFilePath(GetData(), path); }
VOKTResult VOKTDocument::SetType(const char* type) { return standin_merix::DocumentSetType(GetData(), type); }
VOKTResult VOKTDocument::GetUnit(VOKTUnit& unit) const { return standin_merix::DocumentGetUnit(GetData(), unit); }
VOKTResult VOKTDocument::SetUnit(const VOKTUnit& unit) { return standin_merix::DocumentSetUnit(GetData(), unit); }
VOKTResult VOKTDocument::GetHeaderInfo(VOKTDocumentHeaderInfo& info) const {
    return standin_merix::DocumentGetHeaderInfo(GetData(), info);
}

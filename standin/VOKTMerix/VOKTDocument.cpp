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
    Enter("VOKTDocument::VOKTDocument", {W(reserved)}, {T(documentType), T(nativeDataType)});
    return NewDocument(documentType, nativeDataType);
}

void EndDocument(void* data) { EnterNoThrow("VOKTDocument::~VOKTDocument", {W(data)}); }

long DocumentSetFilePath(void* data, const unsigned short* path) {
    Answer a = {Enter("VOKTDocument::SetFilePath:u16", {W(data)}, {T(path)})};
    if (a.skipWork()) return a.code(0);
    DocumentRecord* doc = FindDocument(data);
    if (!doc) return a.code(kUnknownDocument);
    doc->filePath = T(path);
    return a.code(0);
}

long DocumentSetFilePath(void* data, const char* path) {
    Answer a = {Enter("VOKTDocument::SetFilePath", {W(data)}, {T(path)})};
    if (a.skipWork()) return a.code(0);
    DocumentRecord* doc = FindDocument(data);
    if (!doc) return a.code(kUnknownDocument);
    doc->filePath = T(path);
    return a.code(0);
}

long DocumentSetType(void* data, const char* type) {
    Answer a = {Enter("VOKTDocument::SetType", {W(data)}, {T(type)})};
    if (a.skipWork()) return a.code(0);
    DocumentRecord* doc = FindDocument(data);
    if (!doc) return a.code(kUnknownDocument);
    doc->documentType = T(type);
    return a.code(0);
}

long DocumentGetUnit(void* data, VOKTUnit& unit) {
    Answer a = {Enter("VOKTDocument::GetUnit", {W(data), W(&unit)})};
    if (a.skipWork()) return a.code(0);
    DocumentRecord* doc = FindDocument(data);
    if (!doc) return a.code(kUnknownDocument);
    unit.kind = doc->unitKind;
    unit.scale = doc->unitScale;
    return a.code(0);
}

long DocumentSetUnit(void* data, const VOKTUnit& unit) {
    Answer a = {Enter("VOKTDocument::SetUnit", {W(data), W(unit.kind)})};
    if (a.skipWork()) return a.code(0);
    DocumentRecord* doc = FindDocument(data);
    if (!doc) return a.code(kUnknownDocument);
    doc->unitKind = unit.kind;
    doc->unitScale = unit.scale;
    return a.code(0);
}

long DocumentGetHeaderInfo(void* data, VOKTDocumentHeaderInfo& info) {
    Answer a = {Enter("VOKTDocument::GetHeaderInfo", {W(data), W(&info)})};
    if (a.skipWork()) return a.code(0);
    DocumentRecord* doc = FindDocument(data);
    if (!doc) return a.code(kUnknownDocument);
    info.version = 1;
    info.author = "stand-in host";
    return a.code(0);
}

}  // namespace standin_merix

VOKTDocument::VOKTDocument(const char* documentType, const void* reserved, const char* nativeDataType) {
    standin_merix::SetDataQuietly(*this, standin_merix::BeginDocument(documentType, reserved, nativeDataType));
}

VOKTDocument::~VOKTDocument() { standin_merix::EndDocument(GetData()); }

VOKTResult VOKTDocument::SetFilePath(const unsigned short* path) { return standin_merix::DocumentSetFilePath(GetData(), path); }
VOKTResult VOKTDocument::SetFilePath(const char* path) { return standin_merix::DocumentSetFilePath(GetData(), path); }
VOKTResult VOKTDocument::SetType(const char* type) { return standin_merix::DocumentSetType(GetData(), type); }
VOKTResult VOKTDocument::GetUnit(VOKTUnit& unit) const { return standin_merix::DocumentGetUnit(GetData(), unit); }
VOKTResult VOKTDocument::SetUnit(const VOKTUnit& unit) { return standin_merix::DocumentSetUnit(GetData(), unit); }
VOKTResult VOKTDocument::GetHeaderInfo(VOKTDocumentHeaderInfo& info) const {
    return standin_merix::DocumentGetHeaderInfo(GetData(), info);
}

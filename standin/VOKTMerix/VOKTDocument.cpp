#include "MemberCalls.h"
#include "QuietData.h"
#include "VOKTMerix.h"
#include "World.h"

using namespace standin::world;
namespace call = standin::call;
using standin::CallName;

namespace standin_merix {

void* BeginDocument(const char* documentType, const void* reserved, const char* nativeDataType) {
    Enter(call::VOKTDocument_Constructor, {W(reserved)}, {T(documentType), T(nativeDataType)});
    return NewDocument(documentType, nativeDataType);
}

void EndDocument(void* data) { EnterNoThrow(call::VOKTDocument_Destructor, {W(data)}); }

long DocumentSetFilePath(void* data, const unsigned short* path) {
    Armed armed = Enter(call::VOKTDocument_SetFilePath_u16, {W(data)}, {T(path)});
    return OnDocument(armed, data, [&](DocumentRecord& doc) {
        doc.filePath = T(path);
        return standin::code::Success;
    });
}

long DocumentSetFilePath(void* data, const char* path) {
    Armed armed = Enter(call::VOKTDocument_SetFilePath, {W(data)}, {T(path)});
    return OnDocument(armed, data, [&](DocumentRecord& doc) {
        doc.filePath = T(path);
        return standin::code::Success;
    });
}

long DocumentSetType(void* data, const char* type) {
    Armed armed = Enter(call::VOKTDocument_SetType, {W(data)}, {T(type)});
    return OnDocument(armed, data, [&](DocumentRecord& doc) {
        doc.documentType = T(type);
        return standin::code::Success;
    });
}

long DocumentGetUnit(void* data, VOKTUnit& unit) {
    Armed armed = Enter(call::VOKTDocument_GetUnit, {W(data), W(&unit)});
    return OnDocument(armed, data, [&](DocumentRecord& doc) {
        unit.kind = doc.unitKind;
        unit.scale = doc.unitScale;
        return standin::code::Success;
    });
}

long DocumentSetUnit(void* data, const VOKTUnit& unit) {
    Armed armed = Enter(call::VOKTDocument_SetUnit, {W(data), W(unit.kind)});
    return OnDocument(armed, data, [&](DocumentRecord& doc) {
        doc.unitKind = unit.kind;
        doc.unitScale = unit.scale;
        return standin::code::Success;
    });
}

long DocumentGetHeaderInfo(void* data, VOKTDocumentHeaderInfo& info) {
    Armed armed = Enter(call::VOKTDocument_GetHeaderInfo, {W(data), W(&info)});
    return OnDocument(armed, data, [&](DocumentRecord&) {
        info.version = 1;
        info.author = "stand-in host";
        return standin::code::Success;
    });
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

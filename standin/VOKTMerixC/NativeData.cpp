#include "VOKTMerixC.h"
#include "World.h"

using namespace standin::world;
namespace call = standin::call;
using standin::CallName;
using standin::FaultKind;

static_assert(standin::code::NoNativeData == VOKTCDocument_NoNativeData, "the host's code, as its header names it");

long VOKTCDocument_SetNativeData(void* document, void* record, const char* typeName) {
    Armed armed = Enter(call::VOKTCDocument_SetNativeData, {W(document), W(record)}, {T(typeName)});
    return OnDocument(armed, document, [&](DocumentRecord& doc) {
        BindRecord(doc, record, typeName ? typeName : "", false);
        return standin::code::Success;
    });
}

long VOKTCDocument_GetNativeData(void* document, void** record, void** typeHandle) {
    Armed armed = Enter(call::VOKTCDocument_GetNativeData, {W(document), W(record), W(typeHandle)});
    if (armed.is(FaultKind::Fail)) {
        if (armed.fault.writeOut) {
            *record = reinterpret_cast<void*>(armed.fault.garbage);
            *typeHandle = reinterpret_cast<void*>(armed.fault.garbage);
        }
        return armed.fault.code;
    }
    if (armed.is(FaultKind::Null)) {
        DocumentRecord* doc = FindDocument(document);
        if (armed.fault.writeOut && doc) {
            *record = nullptr;
            *typeHandle = const_cast<char*>(doc->nativeDataType.c_str());
        }
        return standin::code::Success;
    }
    return OnDocument(armed, document, [&](DocumentRecord& doc) {
        if (doc.detached || !doc.boundRecord) return standin::code::NoNativeData;
        *record = doc.boundRecord;
        *typeHandle = const_cast<char*>(doc.boundType.c_str());
        return standin::code::Success;
    });
}

long VOKTCDocument_DetachNativeData(void* document) {
    Armed armed = Enter(call::VOKTCDocument_DetachNativeData, {W(document)});
    return OnDocument(armed, document, [&](DocumentRecord& doc) {
        UnbindRecord(doc);
        doc.detached = true;
        return standin::code::Success;
    });
}

#include "VOKTMerixC.h"
#include "VOKTParasolid.h"
#include "document/NativeDataNames.h"
#include "document/PartTagList.h"
#include "document/SystemDeactivationScope.h"
#include "frame/StandardLibrary.h"

namespace {

// Exact and case-sensitive, terminator included; a value without text differs.
bool IsNativeDataType(const char* text) { return text != nullptr && std::strcmp(text, voktp::kNativeDataType) == 0; }

// Fills the empty list from the host's native data of document. The value
// that takes the type handle goes before this returns, inside the bracket.
VOKTResult CopyFromHost(PartTagList& list, void* document) {
    void* record = nullptr;
    void* typeHandle = nullptr;
    VOKTResult result(VOKTCDocument_GetNativeData(document, &record, &typeHandle));
    VOKTValue type;
    type.SetData(typeHandle);
    if (result.IsSuccess()) {
        VOKTResult copied(ResultFailure);
        // The host's record has the layout of the list's first two fields.
        // A record that claims tags but points at none is not copied from.
        const PartTagList* native = static_cast<const PartTagList*>(record);
        if (IsNativeDataType(type) && native != nullptr && native->count > 0 && native->tags != nullptr &&
            voktp::FillPartTagList(list, native->count, native->tags)) {
            copied = ResultSuccess;
        }
        result &= copied;
    }
    return result;
}

}  // namespace

VOKTResult VOKTParasolidDocument::GetParts(int& partCount, const int*& partTags) {
    if (!IsValid()) return VOKTResult(ResultInvalidObject);
    voktp::SystemDeactivationScope scope;
    if (partList == nullptr) {
        scope.Close();
        return VOKTResult(ResultInvalidObject);
    }
    // A filled list is the answer; the host is asked only while it is empty.
    VOKTResult result(partList->count == 0 ? CopyFromHost(*partList, GetData()) : VOKTResult(ResultSuccess));
    scope.Close();
    // Written after every host call, so that a throw leaves them as they were.
    partCount = partList->count;
    partTags = partList->tags;
    return result;
}

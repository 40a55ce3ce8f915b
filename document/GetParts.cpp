#include "VOKTMerixC.h"
#include "VOKTParasolid.h"
#include "document/NativeDataNames.h"
#include "document/PartTagList.h"
#include "document/SystemDeactivationScope.h"
#include "frame/StandardLibrary.h"

namespace {

// Exact and case-sensitive, terminator included; a value without text differs.
bool IsNativeDataType(const char* text) { return text != nullptr && std::strcmp(text, voktp::kNativeDataType) == 0; }

}  // namespace

VOKTResult VOKTParasolidDocument::GetParts(int& partCount, const int*& partTags) {
    if (!IsValid()) return VOKTResult(ResultInvalidObject);
    voktp::SystemDeactivationScope scope;
    if (partList == nullptr) return VOKTResult(ResultInvalidObject);

    VOKTResult result(ResultSuccess);
    // A filled list is the answer; the host is asked only while it is empty.
    if (partList->count == 0) {
        void* record = nullptr;
        void* typeHandle = nullptr;
        result = VOKTCDocument_GetNativeData(GetData(), &record, &typeHandle);
        VOKTValue type;
        type.SetData(typeHandle);
        if (result.IsSuccess()) {
            VOKTResult copied(ResultFailure);
            // The host's record has the layout of the list's first two fields.
            // A record that claims tags but points at none is not copied from.
            const PartTagList* native = static_cast<const PartTagList*>(record);
            if (IsNativeDataType(type) && native != nullptr && native->count > 0 && native->tags != nullptr &&
                voktp::FillPartTagList(*partList, native->count, native->tags)) {
                copied = ResultSuccess;
            }
            result &= copied;
        }
    }
    // Written after every other host call, so that a throw leaves them as they were.
    partCount = partList->count;
    partTags = partList->tags;
    return result;
}

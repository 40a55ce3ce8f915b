#include "document/NativeDataBinding.h"

#include "VOKTMerixC.h"
#include "document/NativeDataNames.h"

namespace voktp {

VOKTResult BindPartTagList(void* document, PartTagList* list) {
    VOKTResult bound(VOKTCDocument_SetNativeData(document, list, kNativeDataType));
    if (list != nullptr) list->boundTo = document;
    return bound;
}

void UnbindPartTagList(const PartTagList& list) {
    if (list.boundTo == nullptr) return;
    void* record = nullptr;
    void* typeHandle = nullptr;
    VOKTResult found(VOKTCDocument_GetNativeData(list.boundTo, &record, &typeHandle));
    // Bound elsewhere since, or detached: the host holds no pointer to it.
    if (!found.IsSuccess() || record != &list) return;
    VOKTResult unbound(VOKTCDocument_SetNativeData(list.boundTo, nullptr, kNativeDataType));
    (void)unbound;
}

}  // namespace voktp

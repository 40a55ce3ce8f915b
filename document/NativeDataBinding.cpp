#include "document/NativeDataBinding.h"

#include "VOKTMerixC.h"
#include "document/NativeDataNames.h"

namespace voktp {
namespace {

enum class Found : unsigned char { Here, Elsewhere, Unknown };

Found FindBinding(const PartTagList& list, void* held) {
    void* record = nullptr;
    void* typeHandle = nullptr;
    const long code = VOKTCDocument_GetNativeData(held, &record, &typeHandle);
    // The type handle goes to a value, as GetParts hands it on, whatever the
    // host answered.
    {
        VOKTValue type;
        type.SetData(typeHandle);
    }
    if (code == VOKTCDocument_NoNativeData) return Found::Elsewhere;
    // A failure, or a success that names no record, tells nothing: what the
    // host wrote with it is not read.
    if (!VOKTResult(code).IsSuccess() || record == nullptr) return Found::Unknown;
    return record == &list ? Found::Here : Found::Elsewhere;
}

}  // namespace

VOKTResult BindPartTagList(void* document, PartTagList* list) {
    VOKTResult bound(VOKTCDocument_SetNativeData(document, list, kNativeDataType));
    if (list != nullptr) list->boundTo = document;
    return bound;
}

HostHold ReleaseBinding(PartTagList& list, void* held, PartTagList* replacement) {
    if (list.boundTo == nullptr) return HostHold::LetGo;
    if (list.boundTo != held) return HostHold::MayHold;
    switch (FindBinding(list, held)) {
        case Found::Elsewhere: break;
        case Found::Unknown: return HostHold::MayHold;
        case Found::Here:
            if (!BindPartTagList(held, replacement).IsSuccess()) return HostHold::MayHold;
            break;
    }
    list.boundTo = nullptr;
    return HostHold::LetGo;
}

}  // namespace voktp

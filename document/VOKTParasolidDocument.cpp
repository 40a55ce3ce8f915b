// Construction, copy, assignment and destruction of the document. Each runs
// its work on the part list inside one SystemDeactivationScope; the base part
// is built before the scope opens.
#include "VOKTParasolid.h"

#include "VOKTMerixC.h"
#include "document/NativeDataBinding.h"
#include "document/NativeDataNames.h"
#include "document/PartTagList.h"
#include "document/SystemDeactivationScope.h"

using voktp::kDocumentType;
using voktp::kNativeDataType;
using voktp::PartTagListOwner;
using voktp::SystemDeactivationScope;

VOKTParasolidDocument::VOKTParasolidDocument()
    : VOKTDocument(kDocumentType, nullptr, kNativeDataType), partList(nullptr) {
    SystemDeactivationScope scope;
    partList = voktp::NewPartTagList();
}

VOKTParasolidDocument::VOKTParasolidDocument(int partCount, const int* const partTags)
    : VOKTDocument(kDocumentType, nullptr, kNativeDataType), partList(nullptr) {
    SystemDeactivationScope scope;
    // Owned here until the binding has returned: if the host throws, the
    // record goes while the host is still deactivated.
    PartTagListOwner list(voktp::NewPartTagList());
    if (list && partCount > 0) voktp::FillPartTagList(*list, partCount, partTags);
    // The document is built whatever the host answers.
    VOKTResult bound(voktp::BindPartTagList(GetData(), list.Get()));
    (void)bound;
    partList = list.Release();
}

VOKTParasolidDocument::VOKTParasolidDocument(const VOKTParasolidDocument& other)
    : VOKTDocument(other), partList(nullptr) {
    SystemDeactivationScope scope;
    partList = voktp::CopyPartTagList(other.partList);
}

// The host's Deactivate, GetNativeData and SetNativeData are taken not to
// throw here: a destructor cannot pass an exception on.
VOKTParasolidDocument::~VOKTParasolidDocument() {
    SystemDeactivationScope scope;
    if (partList != nullptr) voktp::UnbindPartTagList(*partList);
    voktp::DeletePartTagList(partList);
    partList = nullptr;
}

VOKTParasolidDocument& VOKTParasolidDocument::operator=(const VOKTParasolidDocument& other) {
    VOKTDocument::operator=(other);
    SystemDeactivationScope scope;
    // The copy is complete before the former list goes, so that assigning a
    // document to itself keeps an equal list.
    PartTagListOwner copy(voktp::CopyPartTagList(other.partList));
    if (partList != nullptr) voktp::UnbindPartTagList(*partList);
    voktp::DeletePartTagList(partList);
    partList = copy.Release();
    return *this;
}

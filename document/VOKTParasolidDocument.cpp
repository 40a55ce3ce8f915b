// Construction, copy, assignment and destruction of the document. Each runs
// its work on the part list inside one SystemDeactivationScope, closed as an
// ordinary call on the normal way out. A constructor keeps its record in an
// owner until that close has returned, so that a Reactivate that throws
// leaves nothing behind: the record then goes after that call, outside the
// bracket.
#include "VOKTParasolid.h"

#include "VOKTMerixC.h"
#include "document/NativeDataBinding.h"
#include "document/NativeDataNames.h"
#include "document/PartTagList.h"
#include "document/SystemDeactivationScope.h"

using voktp::HostHold;
using voktp::kDocumentType;
using voktp::kNativeDataType;
using voktp::PartTagListOwner;
using voktp::SystemDeactivationScope;

namespace {

// The record goes once the host has let go of it; otherwise it stays with
// the host, empty.
void Give(PartTagList* former, HostHold hold) {
    if (hold == HostHold::LetGo)
        voktp::DeletePartTagList(former);
    else
        voktp::LeavePartTagList(former);
}

}  // namespace

VOKTParasolidDocument::VOKTParasolidDocument()
    : VOKTDocument(kDocumentType, nullptr, kNativeDataType), partList(nullptr) {
    SystemDeactivationScope scope;
    PartTagListOwner list(voktp::NewPartTagList());
    scope.Close();
    partList = list.Release();
}

VOKTParasolidDocument::VOKTParasolidDocument(int partCount, const int* const partTags)
    : VOKTDocument(kDocumentType, nullptr, kNativeDataType), partList(nullptr) {
    SystemDeactivationScope scope;
    // Owned here until the bracket is closed: if the host throws, a record
    // that was not bound goes while the exception passes, and one that was
    // bound is left to the host.
    PartTagListOwner list(voktp::NewPartTagList());
    // A positive count with no tags reads nothing: the list stays empty.
    if (list && partCount > 0 && partTags != nullptr) voktp::FillPartTagList(*list, partCount, partTags);
    // The document is built whatever the host answers.
    VOKTResult bound(voktp::BindPartTagList(GetData(), list.Get()));
    (void)bound;
    scope.Close();
    partList = list.Release();
}

VOKTParasolidDocument::VOKTParasolidDocument(const VOKTParasolidDocument& other)
    : VOKTDocument(other), partList(nullptr) {
    SystemDeactivationScope scope;
    PartTagListOwner copy(voktp::CopyPartTagList(other.partList));
    scope.Close();
    partList = copy.Release();
}

// The host calls made here (the bracket, and the query and unbinding of the
// document's own record) are taken not to throw: a destructor cannot pass an
// exception on.
VOKTParasolidDocument::~VOKTParasolidDocument() {
    SystemDeactivationScope scope;
    if (partList != nullptr) Give(partList, voktp::ReleaseBinding(*partList, GetData(), nullptr));
    partList = nullptr;
    scope.Close();
}

// The bracket opens before the base is assigned (member-wise, no host call),
// so that the former record's binding can be settled with the host document
// that the target holds before, and the one it holds after.
VOKTParasolidDocument& VOKTParasolidDocument::operator=(const VOKTParasolidDocument& other) {
    SystemDeactivationScope scope;
    // The copy is complete before the former list goes, so that assigning a
    // document to itself keeps an equal list.
    PartTagListOwner copy(voktp::CopyPartTagList(other.partList));
    PartTagList* const former = partList;
    // Where the former record is still bound to a host document that the
    // target keeps, the copy takes its place there, so that the host goes on
    // seeing the document's parts; one that the target leaves is unbound.
    void* const before = GetData();
    void* const after = other.GetData();  // what the member-wise assignment gives the target
    HostHold hold = HostHold::LetGo;
    const bool boundBefore = former != nullptr && former->boundTo != nullptr && former->boundTo == before;
    if (boundBefore) hold = voktp::ReleaseBinding(*former, before, before == after ? copy.Get() : nullptr);
    VOKTDocument::operator=(other);
    if (former != nullptr && !boundBefore) hold = voktp::ReleaseBinding(*former, GetData(), copy.Get());
    partList = copy.Release();
    Give(former, hold);
    scope.Close();
    return *this;
}

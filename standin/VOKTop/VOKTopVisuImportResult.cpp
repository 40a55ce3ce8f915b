#include "AdoptPayload.h"
#include "MemberCalls.h"
#include "VOKTop.h"
#include "World.h"

using namespace standin::world;
namespace call = standin::call;
using standin::CallName;

namespace standin_top {

void BeginImportResult(const void* self) {
    Enter(call::VOKTopVisuImportResult_Constructor, {W(self)});
    Track(Kind::ImportResult, self);
}

// FreeVisuPayload reports a handle that is not live and leaves it alone.
void EndImportResult(const void* self, void* impl) {
    EnterNoThrow(call::VOKTopVisuImportResult_Destructor, {W(self), W(impl)});
    FreeVisuPayload(impl, Kind::VisuHandle, call::VOKTopVisuImportResult_Destructor);
    Untrack(Kind::ImportResult, self, call::VOKTopVisuImportResult_Destructor);
}

void* ImportResultData(const void* self, void* impl) {
    Enter(call::VOKTopVisuImportResult_GetVisualizationData, {W(self), W(impl)});
    return CopyVisuPayload(impl, Kind::VisuPayload);
}

}  // namespace standin_top

VOKTopVisuImportResult::VOKTopVisuImportResult() { standin_top::BeginImportResult(this); }

VOKTopVisuImportResult::~VOKTopVisuImportResult() {
    standin_top::EndImportResult(this, impl_);
    impl_ = nullptr;
}

VOKTopVisuData VOKTopVisuImportResult::GetVisualizationData() {
    standin_top::AdoptNext(standin_top::ImportResultData(this, impl_));
    return VOKTopVisuData();
}

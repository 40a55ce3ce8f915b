#include "AdoptPayload.h"
#include "VOKTop.h"
#include "World.h"

using namespace standin::world;
namespace call = standin::call;

VOKTopVisuImportResult::VOKTopVisuImportResult() {
    Enter(call::VOKTopVisuImportResult_Constructor, {W(this)});
    Track(Kind::ImportResult, this);
}

// Frees the visualization handle it was given; FreeVisuPayload reports one
// that is not live and leaves it alone.
VOKTopVisuImportResult::~VOKTopVisuImportResult() {
    EnterNoThrow(call::VOKTopVisuImportResult_Destructor, {W(this), W(impl_)});
    FreeVisuPayload(impl_, Kind::VisuHandle, call::VOKTopVisuImportResult_Destructor);
    impl_ = nullptr;
    Untrack(Kind::ImportResult, this, call::VOKTopVisuImportResult_Destructor);
}

VOKTopVisuData VOKTopVisuImportResult::GetVisualizationData() {
    Enter(call::VOKTopVisuImportResult_GetVisualizationData, {W(this), W(impl_)});
    standin_top::AdoptNext(CopyVisuPayload(impl_, Kind::VisuPayload));
    return VOKTopVisuData();
}

#include "AdoptPayload.h"
#include "VOKTop.h"
#include "World.h"

using namespace standin::world;

VOKTopVisuImportResult::VOKTopVisuImportResult() {
    Enter("VOKTopVisuImportResult::VOKTopVisuImportResult", {W(this)});
    Track(Kind::ImportResult, this);
}

// Frees the visualization handle it was given; FreeVisuPayload reports one
// that is not live and leaves it alone.
VOKTopVisuImportResult::~VOKTopVisuImportResult() {
    EnterNoThrow("VOKTopVisuImportResult::~VOKTopVisuImportResult", {W(this), W(impl_)});
    FreeVisuPayload(impl_, Kind::VisuHandle, "VOKTopVisuImportResult::~VOKTopVisuImportResult");
    impl_ = nullptr;
    Untrack(Kind::ImportResult, this, "VOKTopVisuImportResult::~VOKTopVisuImportResult");
}

VOKTopVisuData VOKTopVisuImportResult::GetVisualizationData() {
    Enter("VOKTopVisuImportResult::GetVisualizationData", {W(this), W(impl_)});
    standin_top::AdoptNext(CopyVisuPayload(impl_, Kind::VisuPayload));
    return VOKTopVisuData();
}

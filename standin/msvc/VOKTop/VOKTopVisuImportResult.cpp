#include "AdoptPayload.h"
#include "Checked.h"
#include "VOKTop.h"

VOKTopVisuImportResult::VOKTopVisuImportResult() {
    VOKTBridge_BeginImportResult(this);
    standin_face::ThrowIfHostThrew();
}

VOKTopVisuImportResult::~VOKTopVisuImportResult() {
    VOKTBridge_EndImportResult(this, impl_);
    impl_ = nullptr;
}

VOKTopVisuData VOKTopVisuImportResult::GetVisualizationData() {
    standin_top::AdoptNext(standin_face::Checked(VOKTBridge_ImportResultData(this, impl_)));
    return VOKTopVisuData();
}

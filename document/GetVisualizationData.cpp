#include "VOKTParasolid.h"
#include "VOKTop.h"
#include "VOKTopParasolidC.h"
#include "document/SystemDeactivationScope.h"

namespace {

// Whatever the code: the import result takes the handle the C layer left,
// null included, and the caller's data is assigned from it. The import
// result and the value it answers go before this returns. Should the import
// result's constructor or SetImpl throw, that handle is left with nobody:
// only an import result can take it, and the C layer has no release for it.
// It stays the host's.
void AssignFrom(void* visualization, VOKTopVisuData& visuData) {
    VOKTopVisuImportResult imported;
    imported.SetImpl(visualization);
    visuData = imported.GetVisualizationData();
}

}  // namespace

VOKTResult VOKTParasolidDocument::GetVisualizationData(VOKTopVisuData& visuData) {
    voktp::SystemDeactivationScope scope;
    VOKTResult result(ResultFailure);
    void* const document = GetData();
    if (document != nullptr) {
        void* visualization = nullptr;
        result = VOKTCParasolidDocumentVisuData_GetVisualizationData(document, &visualization);
        AssignFrom(visualization, visuData);
    }
    scope.Close();
    return result;
}

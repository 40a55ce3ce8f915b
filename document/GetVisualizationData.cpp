#include "VOKTParasolid.h"
#include "VOKTop.h"
#include "VOKTopParasolidC.h"
#include "document/SystemDeactivationScope.h"

VOKTResult VOKTParasolidDocument::GetVisualizationData(VOKTopVisuData& visuData) {
    voktp::SystemDeactivationScope scope;
    VOKTResult result(ResultFailure);
    void* const document = GetData();
    if (document == nullptr) return result;

    void* visualization = nullptr;
    result = VOKTCParasolidDocumentVisuData_GetVisualizationData(document, &visualization);
    // Whatever the code: the import result takes the handle the C layer left,
    // null included, and the caller's data is assigned from it.
    VOKTopVisuImportResult imported;
    imported.SetImpl(visualization);
    visuData = imported.GetVisualizationData();
    return result;
}

#include "VOKTMerixC.h"
#include "VOKTParasolid.h"
#include "document/PartTagList.h"
#include "document/SystemDeactivationScope.h"

VOKTResult VOKTParasolidDocument::DetachEntities() {
    if (!IsValid()) return VOKTResult(ResultInvalidObject);
    voktp::SystemDeactivationScope scope;
    VOKTResult result(VOKTCDocument_DetachNativeData(GetData()));
    // Emptied whatever the host answered. The array stays readable for a
    // caller who took it from GetParts, until the document goes or is assigned.
    if (partList != nullptr) voktp::EmptyPartTagList(*partList);
    scope.Close();
    return result;
}

// Short names of the host calls that a document makes, for the journals that
// the document tests and the sweep's document scenarios read and expect.
#ifndef VOKTP_TESTS_SUPPORT_DOCUMENTCALLS_H
#define VOKTP_TESTS_SUPPORT_DOCUMENTCALLS_H

#include "VOKTHostCalls.h"

// The base document, its validity and the deactivation bracket.
constexpr standin::CallName kBase = standin::call::VOKTDocument_Constructor;
constexpr standin::CallName kBaseGone = standin::call::VOKTDocument_Destructor;
constexpr standin::CallName kValid = standin::call::VOKTObject_IsValid;
constexpr standin::CallName kOpen = standin::call::VOKTZarnSystem_Deactivate;
constexpr standin::CallName kClose = standin::call::VOKTZarnSystem_Reactivate;
// The native data and the value that reads its type.
constexpr standin::CallName kBind = standin::call::VOKTCDocument_SetNativeData;
constexpr standin::CallName kAsk = standin::call::VOKTCDocument_GetNativeData;
constexpr standin::CallName kDetach = standin::call::VOKTCDocument_DetachNativeData;
constexpr standin::CallName kValue = standin::call::VOKTValue_Constructor;
constexpr standin::CallName kValueData = standin::call::VOKTObject_SetData;
constexpr standin::CallName kValueText = standin::call::VOKTValue_TypeName;
constexpr standin::CallName kValueGone = standin::call::VOKTValue_Destructor;
// The visualization data.
constexpr standin::CallName kVisu = standin::call::VOKTCParasolidDocumentVisuData_GetVisualizationData;
constexpr standin::CallName kImport = standin::call::VOKTopVisuImportResult_Constructor;
constexpr standin::CallName kSetImpl = standin::call::VOKTopObject_SetImpl;
constexpr standin::CallName kGetVisu = standin::call::VOKTopVisuImportResult_GetVisualizationData;
constexpr standin::CallName kAssignVisu = standin::call::VOKTopVisuData_Assign;
constexpr standin::CallName kVisuGone = standin::call::VOKTopVisuData_Destructor;
constexpr standin::CallName kImportGone = standin::call::VOKTopVisuImportResult_Destructor;

#endif

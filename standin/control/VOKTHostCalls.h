// The names of the host calls as the stand-ins' journal records them, and the
// codes the host answers of its own. Tests, the fault sweep, the fuzzer and the
// benchmarks name calls only through these constants, so that a misspelt name
// does not compile instead of arming a fault that never fires.
//
// Spelling: a constant is the function's name; a member "Class::Member" is
// Class_Member, with Constructor, Destructor and Assign for the special
// members; the suffix _u16 marks the 16-bit string overloads and _values the
// create functions that take values. The strings are the journal's.
//
// Needs no standard library, so that every face of the stand-ins can use it.
#ifndef VOKTHOSTCALLS_H
#define VOKTHOSTCALLS_H

namespace standin {
namespace call {

// VOKTMerix
constexpr const char* VOKTObject_IsValid = "VOKTObject::IsValid";
constexpr const char* VOKTObject_SetData = "VOKTObject::SetData";
constexpr const char* VOKTDocument_Constructor = "VOKTDocument::VOKTDocument";
constexpr const char* VOKTDocument_Destructor = "VOKTDocument::~VOKTDocument";
constexpr const char* VOKTDocument_SetFilePath = "VOKTDocument::SetFilePath";
constexpr const char* VOKTDocument_SetFilePath_u16 = "VOKTDocument::SetFilePath:u16";
constexpr const char* VOKTDocument_SetType = "VOKTDocument::SetType";
constexpr const char* VOKTDocument_GetUnit = "VOKTDocument::GetUnit";
constexpr const char* VOKTDocument_SetUnit = "VOKTDocument::SetUnit";
constexpr const char* VOKTDocument_GetHeaderInfo = "VOKTDocument::GetHeaderInfo";
constexpr const char* VOKTValue_Constructor = "VOKTValue::VOKTValue";
constexpr const char* VOKTValue_Destructor = "VOKTValue::~VOKTValue";
constexpr const char* VOKTValue_TypeName = "VOKTValue::operator const char*";

// VOKTMerixC
constexpr const char* VOKTZarnSystem_Deactivate = "VOKTZarnSystem_Deactivate";
constexpr const char* VOKTZarnSystem_Reactivate = "VOKTZarnSystem_Reactivate";
constexpr const char* VOKTCDocument_SetNativeData = "VOKTCDocument_SetNativeData";
constexpr const char* VOKTCDocument_GetNativeData = "VOKTCDocument_GetNativeData";
constexpr const char* VOKTCDocument_DetachNativeData = "VOKTCDocument_DetachNativeData";

// VOKTop
constexpr const char* VOKTopObject_SetImpl = "VOKTopObject::SetImpl";
constexpr const char* VOKTopVisuData_Assign = "VOKTopVisuData::operator=";
constexpr const char* VOKTopVisuData_Destructor = "VOKTopVisuData::~VOKTopVisuData";
constexpr const char* VOKTopVisuImportResult_Constructor = "VOKTopVisuImportResult::VOKTopVisuImportResult";
constexpr const char* VOKTopVisuImportResult_Destructor = "VOKTopVisuImportResult::~VOKTopVisuImportResult";
constexpr const char* VOKTopVisuImportResult_GetVisualizationData = "VOKTopVisuImportResult::GetVisualizationData";

// VOKTopParasolidC: layer objects
constexpr const char* VOKTopParasolidC_CreateLayerObject = "VOKTopParasolidC_CreateLayerObject";
constexpr const char* VOKTopParasolidC_CreateLayerObject_values = "VOKTopParasolidC_CreateLayerObject:values";
constexpr const char* VOKTopParasolidC_CopyLayerData = "VOKTopParasolidC_CopyLayerData";
constexpr const char* VOKTopParasolidC_LayerOperatorEqual = "VOKTopParasolidC_LayerOperatorEqual";
constexpr const char* VOKTopParasolidC_ReleaseLayerDataObject = "VOKTopParasolidC_ReleaseLayerDataObject";
constexpr const char* VOKTopParasolidC_AddEntity = "VOKTopParasolidC_AddEntity";
constexpr const char* VOKTopParasolidC_GetEntities = "VOKTopParasolidC_GetEntities";
constexpr const char* VOKTopParasolidC_GetEntityAt = "VOKTopParasolidC_GetEntityAt";
constexpr const char* VOKTopParasolidC_GetNumberOfEntities = "VOKTopParasolidC_GetNumberOfEntities";
constexpr const char* VOKTopParasolidC_SetEntities = "VOKTopParasolidC_SetEntities";
constexpr const char* VOKTopParasolidC_GetLayerColorRGBA = "VOKTopParasolidC_GetLayerColorRGBA";
constexpr const char* VOKTopParasolidC_SetLayerColorRGBA = "VOKTopParasolidC_SetLayerColorRGBA";
constexpr const char* VOKTopParasolidC_GetLayerId = "VOKTopParasolidC_GetLayerId";
constexpr const char* VOKTopParasolidC_SetLayerId = "VOKTopParasolidC_SetLayerId";
constexpr const char* VOKTopParasolidC_GetLayerName = "VOKTopParasolidC_GetLayerName";
constexpr const char* VOKTopParasolidC_GetLayerName_u16 = "VOKTopParasolidC_GetLayerName:u16";
constexpr const char* VOKTopParasolidC_SetLayerName = "VOKTopParasolidC_SetLayerName";
constexpr const char* VOKTopParasolidC_SetLayerName_u16 = "VOKTopParasolidC_SetLayerName:u16";
constexpr const char* VOKTopParasolidC_IsCurrentLayer = "VOKTopParasolidC_IsCurrentLayer";
constexpr const char* VOKTopParasolidC_SetCurrent = "VOKTopParasolidC_SetCurrent";
constexpr const char* VOKTopParasolidC_ReleaseCharData = "VOKTopParasolidC_ReleaseCharData";
constexpr const char* VOKTopParasolidC_ReleaseCharData_u16 = "VOKTopParasolidC_ReleaseCharData:u16";

// VOKTopParasolidC: layer filter objects
constexpr const char* VOKTopParasolidC_CreateLayerFilterObject = "VOKTopParasolidC_CreateLayerFilterObject";
constexpr const char* VOKTopParasolidC_CreateLayerFilterObject_values = "VOKTopParasolidC_CreateLayerFilterObject:values";
constexpr const char* VOKTopParasolidC_CopyLayerFilterData = "VOKTopParasolidC_CopyLayerFilterData";
constexpr const char* VOKTopParasolidC_LayerFilterOperatorEqual = "VOKTopParasolidC_LayerFilterOperatorEqual";
constexpr const char* VOKTopParasolidC_ReleaseLayerFilterObject = "VOKTopParasolidC_ReleaseLayerFilterObject";
constexpr const char* VOKTopParasolidC_AddLayer = "VOKTopParasolidC_AddLayer";
constexpr const char* VOKTopParasolidC_GetLayerAt = "VOKTopParasolidC_GetLayerAt";
constexpr const char* VOKTopParasolidC_GetNumLayers = "VOKTopParasolidC_GetNumLayers";
constexpr const char* VOKTopParasolidC_SetLayers = "VOKTopParasolidC_SetLayers";
constexpr const char* VOKTopParasolidC_GetLayerFilterName = "VOKTopParasolidC_GetLayerFilterName";
constexpr const char* VOKTopParasolidC_GetLayerFilterName_u16 = "VOKTopParasolidC_GetLayerFilterName:u16";
constexpr const char* VOKTopParasolidC_SetLayerFilterName = "VOKTopParasolidC_SetLayerFilterName";
constexpr const char* VOKTopParasolidC_SetLayerFilterName_u16 = "VOKTopParasolidC_SetLayerFilterName:u16";
constexpr const char* VOKTopParasolidC_GetLayerFilterType = "VOKTopParasolidC_GetLayerFilterType";
constexpr const char* VOKTopParasolidC_SetLayerFilterType = "VOKTopParasolidC_SetLayerFilterType";
constexpr const char* VOKTopParasolidC_IsALLLayerFilter = "VOKTopParasolidC_IsALLLayerFilter";
constexpr const char* VOKTopParasolidC_IsCurrent = "VOKTopParasolidC_IsCurrent";
constexpr const char* VOKTopParasolidC_LayerFilterSetCurrent = "VOKTopParasolidC_LayerFilterSetCurrent";

// VOKTopParasolidC: temporary handle arrays (the layer maker is spelled
// without "op"), the global lists and a document's visualization data
constexpr const char* VOKTParasolidC_CreateLayerObjectArray = "VOKTParasolidC_CreateLayerObjectArray";
constexpr const char* VOKTopParasolidC_ReleaseLayerObjectArray = "VOKTopParasolidC_ReleaseLayerObjectArray";
constexpr const char* VOKTopParasolidC_CreateLayerFilterObjectArray = "VOKTopParasolidC_CreateLayerFilterObjectArray";
constexpr const char* VOKTopParasolidC_ReleaseLayerFilterObjectArray = "VOKTopParasolidC_ReleaseLayerFilterObjectArray";
constexpr const char* VOKTopParasolidC_GetParasolidLayers = "VOKTopParasolidC_GetParasolidLayers";
constexpr const char* VOKTopParasolidC_SetParasolidLayer = "VOKTopParasolidC_SetParasolidLayer";
constexpr const char* VOKTopParasolidC_GetParasolidLayerFilters = "VOKTopParasolidC_GetParasolidLayerFilters";
constexpr const char* VOKTopParasolidC_SetParasolidLayerFilters = "VOKTopParasolidC_SetParasolidLayerFilters";
constexpr const char* VOKTCParasolidDocumentVisuData_GetVisualizationData =
    "VOKTCParasolidDocumentVisuData_GetVisualizationData";

}  // namespace call

// Codes the host answers of its own. A code succeeds when its top byte is 0,
// so small positive codes are successes with a warning.
namespace code {

constexpr long Success = 0;
constexpr long UnknownDocument = 0x01000001;
// No native data bound, or detached.
constexpr long NoNativeData = 0x01000004;

}  // namespace code
}  // namespace standin

#endif

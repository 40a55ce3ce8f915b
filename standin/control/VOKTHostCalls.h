// The names of the host calls as the stand-ins' journal records them, and the
// codes the host answers of its own. The journal, the scripted faults and the
// call counts take a CallName, which only the constants of standin::call
// are: a misspelt name does not compile instead of arming a fault that never
// fires.
//
// Spelling: a constant is the function's name; a member "Class::Member" is
// Class_Member, with Constructor, Destructor, Assign and TypeName (operator
// const char*) for the special members; the suffix _u16 marks the 16-bit
// string overloads and _values the create functions that take values. The
// texts are the journal's.
//
// C++11; needs no standard library, so that every face of the stand-ins can
// use it.
#ifndef VOKTHOSTCALLS_H
#define VOKTHOSTCALLS_H

namespace standin {

class CallName;

namespace call {
// Makes the constants below; nothing else should.
constexpr CallName Named(const char* text);
}  // namespace call

class CallName {
public:
    // The empty name, which no call has.
    constexpr CallName() : text_("") {}
    constexpr const char* text() const { return text_; }

    // By text: each module that includes this header has its own copies.
    int compare(CallName other) const {
        const char* a = text_;
        const char* b = other.text_;
        for (; *a && *a == *b; ++a, ++b) {
        }
        return static_cast<unsigned char>(*a) - static_cast<unsigned char>(*b);
    }
    bool operator==(CallName other) const { return compare(other) == 0; }
    bool operator!=(CallName other) const { return compare(other) != 0; }
    bool operator<(CallName other) const { return compare(other) < 0; }

private:
    constexpr explicit CallName(const char* text) : text_(text) {}
    friend constexpr CallName call::Named(const char* text);

    const char* text_;
};

// Every host call that the stand-ins journal.
namespace call {

constexpr CallName Named(const char* text) { return CallName(text); }

// VOKTMerix
constexpr CallName VOKTObject_IsValid = Named("VOKTObject::IsValid");
constexpr CallName VOKTObject_SetData = Named("VOKTObject::SetData");
constexpr CallName VOKTDocument_Constructor = Named("VOKTDocument::VOKTDocument");
constexpr CallName VOKTDocument_Destructor = Named("VOKTDocument::~VOKTDocument");
constexpr CallName VOKTDocument_SetFilePath = Named("VOKTDocument::SetFilePath");
constexpr CallName VOKTDocument_SetFilePath_u16 = Named("VOKTDocument::SetFilePath:u16");
constexpr CallName VOKTDocument_SetType = Named("VOKTDocument::SetType");
constexpr CallName VOKTDocument_GetUnit = Named("VOKTDocument::GetUnit");
constexpr CallName VOKTDocument_SetUnit = Named("VOKTDocument::SetUnit");
constexpr CallName VOKTDocument_GetHeaderInfo = Named("VOKTDocument::GetHeaderInfo");
constexpr CallName VOKTValue_Constructor = Named("VOKTValue::VOKTValue");
constexpr CallName VOKTValue_Destructor = Named("VOKTValue::~VOKTValue");
constexpr CallName VOKTValue_TypeName = Named("VOKTValue::operator const char*");

// VOKTMerixC
constexpr CallName VOKTZarnSystem_Deactivate = Named("VOKTZarnSystem_Deactivate");
constexpr CallName VOKTZarnSystem_Reactivate = Named("VOKTZarnSystem_Reactivate");
constexpr CallName VOKTCDocument_SetNativeData = Named("VOKTCDocument_SetNativeData");
constexpr CallName VOKTCDocument_GetNativeData = Named("VOKTCDocument_GetNativeData");
constexpr CallName VOKTCDocument_DetachNativeData = Named("VOKTCDocument_DetachNativeData");

// VOKTop
constexpr CallName VOKTopObject_SetImpl = Named("VOKTopObject::SetImpl");
constexpr CallName VOKTopVisuData_Assign = Named("VOKTopVisuData::operator=");
constexpr CallName VOKTopVisuData_Destructor = Named("VOKTopVisuData::~VOKTopVisuData");
constexpr CallName VOKTopVisuImportResult_Constructor = Named("VOKTopVisuImportResult::VOKTopVisuImportResult");
constexpr CallName VOKTopVisuImportResult_Destructor = Named("VOKTopVisuImportResult::~VOKTopVisuImportResult");
constexpr CallName VOKTopVisuImportResult_GetVisualizationData = Named("VOKTopVisuImportResult::GetVisualizationData");

// VOKTopParasolidC: layer objects
constexpr CallName VOKTopParasolidC_CreateLayerObject = Named("VOKTopParasolidC_CreateLayerObject");
constexpr CallName VOKTopParasolidC_CreateLayerObject_values = Named("VOKTopParasolidC_CreateLayerObject:values");
constexpr CallName VOKTopParasolidC_CopyLayerData = Named("VOKTopParasolidC_CopyLayerData");
constexpr CallName VOKTopParasolidC_LayerOperatorEqual = Named("VOKTopParasolidC_LayerOperatorEqual");
constexpr CallName VOKTopParasolidC_ReleaseLayerDataObject = Named("VOKTopParasolidC_ReleaseLayerDataObject");
constexpr CallName VOKTopParasolidC_AddEntity = Named("VOKTopParasolidC_AddEntity");
constexpr CallName VOKTopParasolidC_GetEntities = Named("VOKTopParasolidC_GetEntities");
constexpr CallName VOKTopParasolidC_GetEntityAt = Named("VOKTopParasolidC_GetEntityAt");
constexpr CallName VOKTopParasolidC_GetNumberOfEntities = Named("VOKTopParasolidC_GetNumberOfEntities");
constexpr CallName VOKTopParasolidC_SetEntities = Named("VOKTopParasolidC_SetEntities");
constexpr CallName VOKTopParasolidC_GetLayerColorRGBA = Named("VOKTopParasolidC_GetLayerColorRGBA");
constexpr CallName VOKTopParasolidC_SetLayerColorRGBA = Named("VOKTopParasolidC_SetLayerColorRGBA");
constexpr CallName VOKTopParasolidC_GetLayerId = Named("VOKTopParasolidC_GetLayerId");
constexpr CallName VOKTopParasolidC_SetLayerId = Named("VOKTopParasolidC_SetLayerId");
constexpr CallName VOKTopParasolidC_GetLayerName = Named("VOKTopParasolidC_GetLayerName");
constexpr CallName VOKTopParasolidC_GetLayerName_u16 = Named("VOKTopParasolidC_GetLayerName:u16");
constexpr CallName VOKTopParasolidC_SetLayerName = Named("VOKTopParasolidC_SetLayerName");
constexpr CallName VOKTopParasolidC_SetLayerName_u16 = Named("VOKTopParasolidC_SetLayerName:u16");
constexpr CallName VOKTopParasolidC_IsCurrentLayer = Named("VOKTopParasolidC_IsCurrentLayer");
constexpr CallName VOKTopParasolidC_SetCurrent = Named("VOKTopParasolidC_SetCurrent");
constexpr CallName VOKTopParasolidC_ReleaseCharData = Named("VOKTopParasolidC_ReleaseCharData");
constexpr CallName VOKTopParasolidC_ReleaseCharData_u16 = Named("VOKTopParasolidC_ReleaseCharData:u16");

// VOKTopParasolidC: layer filter objects
constexpr CallName VOKTopParasolidC_CreateLayerFilterObject = Named("VOKTopParasolidC_CreateLayerFilterObject");
constexpr CallName VOKTopParasolidC_CreateLayerFilterObject_values =
    Named("VOKTopParasolidC_CreateLayerFilterObject:values");
constexpr CallName VOKTopParasolidC_CopyLayerFilterData = Named("VOKTopParasolidC_CopyLayerFilterData");
constexpr CallName VOKTopParasolidC_LayerFilterOperatorEqual = Named("VOKTopParasolidC_LayerFilterOperatorEqual");
constexpr CallName VOKTopParasolidC_ReleaseLayerFilterObject = Named("VOKTopParasolidC_ReleaseLayerFilterObject");
constexpr CallName VOKTopParasolidC_AddLayer = Named("VOKTopParasolidC_AddLayer");
constexpr CallName VOKTopParasolidC_GetLayerAt = Named("VOKTopParasolidC_GetLayerAt");
constexpr CallName VOKTopParasolidC_GetNumLayers = Named("VOKTopParasolidC_GetNumLayers");
constexpr CallName VOKTopParasolidC_SetLayers = Named("VOKTopParasolidC_SetLayers");
constexpr CallName VOKTopParasolidC_GetLayerFilterName = Named("VOKTopParasolidC_GetLayerFilterName");
constexpr CallName VOKTopParasolidC_GetLayerFilterName_u16 = Named("VOKTopParasolidC_GetLayerFilterName:u16");
constexpr CallName VOKTopParasolidC_SetLayerFilterName = Named("VOKTopParasolidC_SetLayerFilterName");
constexpr CallName VOKTopParasolidC_SetLayerFilterName_u16 = Named("VOKTopParasolidC_SetLayerFilterName:u16");
constexpr CallName VOKTopParasolidC_GetLayerFilterType = Named("VOKTopParasolidC_GetLayerFilterType");
constexpr CallName VOKTopParasolidC_SetLayerFilterType = Named("VOKTopParasolidC_SetLayerFilterType");
constexpr CallName VOKTopParasolidC_IsALLLayerFilter = Named("VOKTopParasolidC_IsALLLayerFilter");
constexpr CallName VOKTopParasolidC_IsCurrent = Named("VOKTopParasolidC_IsCurrent");
constexpr CallName VOKTopParasolidC_LayerFilterSetCurrent = Named("VOKTopParasolidC_LayerFilterSetCurrent");

// VOKTopParasolidC: temporary handle arrays (the layer maker is spelled
// without "op"), the global lists and a document's visualization data
constexpr CallName VOKTParasolidC_CreateLayerObjectArray = Named("VOKTParasolidC_CreateLayerObjectArray");
constexpr CallName VOKTopParasolidC_ReleaseLayerObjectArray = Named("VOKTopParasolidC_ReleaseLayerObjectArray");
constexpr CallName VOKTopParasolidC_CreateLayerFilterObjectArray =
    Named("VOKTopParasolidC_CreateLayerFilterObjectArray");
constexpr CallName VOKTopParasolidC_ReleaseLayerFilterObjectArray =
    Named("VOKTopParasolidC_ReleaseLayerFilterObjectArray");
constexpr CallName VOKTopParasolidC_GetParasolidLayers = Named("VOKTopParasolidC_GetParasolidLayers");
constexpr CallName VOKTopParasolidC_SetParasolidLayer = Named("VOKTopParasolidC_SetParasolidLayer");
constexpr CallName VOKTopParasolidC_GetParasolidLayerFilters = Named("VOKTopParasolidC_GetParasolidLayerFilters");
constexpr CallName VOKTopParasolidC_SetParasolidLayerFilters = Named("VOKTopParasolidC_SetParasolidLayerFilters");
constexpr CallName VOKTCParasolidDocumentVisuData_GetVisualizationData =
    Named("VOKTCParasolidDocumentVisuData_GetVisualizationData");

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

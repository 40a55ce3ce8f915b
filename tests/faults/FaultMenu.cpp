#include "FaultMenu.h"

#include <map>
#include <string>

#include "Sweep.h"

namespace sweep {
namespace {

using standin::Fault;

// What a function does with each kind of fault, as the stand-ins honour it.
enum Shows : unsigned {
    kNothing = 0,
    kFail = 1u << 0,          // false, null, or the fault's code, without work
    kFailWriting = 1u << 1,   // the same, with garbage in its out-parameters
    kNull = 1u << 2,          // success that hands out nothing
    kNullEntries = 1u << 3,   // a null handle at each position of a list
    kCopyInPlace = 1u << 4,   // a copy into the destination's own object
    kCodes = 1u << 5,         // the work done, a success and a failure code answered
    kValidity = 1u << 6,      // IsValid answering false and true
    kThrows = 1u << 7,        // for a release: after its work, and only where no exception is passing
    kCounts = 1u << 8,        // a list read's count of 0 or less, with an array of no object
    kSwapsArray = 1u << 9,    // a list replace that keeps the caller's array and leaves another, or none
    kNullRecord = 1u << 10,   // success with the native data's type and no record
};

const std::map<standin::CallName, unsigned>& Menu() {
    static const std::map<standin::CallName, unsigned> menu = {
        // VOKTMerix
        {standin::call::VOKTDocument_Constructor, kThrows},
        {standin::call::VOKTDocument_Destructor, kNothing},
        {standin::call::VOKTObject_IsValid, kFail | kValidity | kThrows},
        {standin::call::VOKTObject_SetData, kThrows},
        {standin::call::VOKTValue_Constructor, kThrows},
        {standin::call::VOKTValue_Destructor, kNothing},
        {standin::call::VOKTValue_TypeName, kNull | kThrows},
        // VOKTMerixC
        {standin::call::VOKTZarnSystem_Deactivate, kThrows},
        {standin::call::VOKTZarnSystem_Reactivate, kThrows},
        {standin::call::VOKTCDocument_SetNativeData, kFail | kCodes | kThrows},
        {standin::call::VOKTCDocument_GetNativeData, kFail | kFailWriting | kNull | kNullRecord | kCodes | kThrows},
        {standin::call::VOKTCDocument_DetachNativeData, kFail | kCodes | kThrows},
        // VOKTop
        {standin::call::VOKTopObject_SetImpl, kThrows},
        {standin::call::VOKTopVisuImportResult_Constructor, kThrows},
        {standin::call::VOKTopVisuImportResult_Destructor, kNothing},
        {standin::call::VOKTopVisuImportResult_GetVisualizationData, kThrows},
        {standin::call::VOKTopVisuData_Assign, kThrows},
        {standin::call::VOKTopVisuData_Destructor, kNothing},
        // VOKTopParasolidC: layers
        {standin::call::VOKTopParasolidC_CreateLayerObject, kFail | kNull | kThrows},
        {standin::call::VOKTopParasolidC_CreateLayerObject_values, kFail | kNull | kThrows},
        {standin::call::VOKTopParasolidC_CopyLayerData, kNull | kCopyInPlace | kThrows},
        {standin::call::VOKTopParasolidC_LayerOperatorEqual, kThrows},
        {standin::call::VOKTopParasolidC_ReleaseLayerDataObject, kThrows},
        {standin::call::VOKTopParasolidC_AddEntity, kFail | kThrows},
        {standin::call::VOKTopParasolidC_GetEntities, kFail | kFailWriting | kThrows},
        {standin::call::VOKTopParasolidC_GetEntityAt, kFail | kFailWriting | kThrows},
        {standin::call::VOKTopParasolidC_GetNumberOfEntities, kFail | kFailWriting | kThrows},
        {standin::call::VOKTopParasolidC_SetEntities, kFail | kThrows},
        {standin::call::VOKTopParasolidC_GetLayerColorRGBA, kFail | kFailWriting | kThrows},
        {standin::call::VOKTopParasolidC_SetLayerColorRGBA, kFail | kThrows},
        {standin::call::VOKTopParasolidC_GetLayerId, kFail | kFailWriting | kThrows},
        {standin::call::VOKTopParasolidC_SetLayerId, kFail | kThrows},
        {standin::call::VOKTopParasolidC_GetLayerName, kFail | kFailWriting | kNull | kThrows},
        {standin::call::VOKTopParasolidC_GetLayerName_u16, kFail | kFailWriting | kNull | kThrows},
        {standin::call::VOKTopParasolidC_SetLayerName, kFail | kThrows},
        {standin::call::VOKTopParasolidC_SetLayerName_u16, kFail | kThrows},
        {standin::call::VOKTopParasolidC_IsCurrentLayer, kFail | kFailWriting | kThrows},
        {standin::call::VOKTopParasolidC_SetCurrent, kFail | kThrows},
        {standin::call::VOKTopParasolidC_ReleaseCharData, kThrows},
        {standin::call::VOKTopParasolidC_ReleaseCharData_u16, kThrows},
        // VOKTopParasolidC: layer filters
        {standin::call::VOKTopParasolidC_CreateLayerFilterObject, kFail | kNull | kThrows},
        {standin::call::VOKTopParasolidC_CreateLayerFilterObject_values, kFail | kNull | kThrows},
        {standin::call::VOKTopParasolidC_CopyLayerFilterData, kNull | kCopyInPlace | kThrows},
        {standin::call::VOKTopParasolidC_LayerFilterOperatorEqual, kThrows},
        {standin::call::VOKTopParasolidC_ReleaseLayerFilterObject, kThrows},
        {standin::call::VOKTopParasolidC_AddLayer, kFail | kThrows},
        {standin::call::VOKTopParasolidC_GetLayerAt, kFail | kFailWriting | kNull | kThrows},
        {standin::call::VOKTopParasolidC_GetNumLayers, kFail | kFailWriting | kThrows},
        {standin::call::VOKTopParasolidC_SetLayers, kFail | kThrows},
        {standin::call::VOKTopParasolidC_GetLayerFilterName, kFail | kFailWriting | kNull | kThrows},
        {standin::call::VOKTopParasolidC_GetLayerFilterName_u16, kFail | kFailWriting | kNull | kThrows},
        {standin::call::VOKTopParasolidC_SetLayerFilterName, kFail | kThrows},
        {standin::call::VOKTopParasolidC_SetLayerFilterName_u16, kFail | kThrows},
        {standin::call::VOKTopParasolidC_GetLayerFilterType, kFail | kFailWriting | kThrows},
        {standin::call::VOKTopParasolidC_SetLayerFilterType, kFail | kThrows},
        {standin::call::VOKTopParasolidC_IsALLLayerFilter, kFail | kFailWriting | kThrows},
        {standin::call::VOKTopParasolidC_IsCurrent, kFail | kFailWriting | kThrows},
        {standin::call::VOKTopParasolidC_LayerFilterSetCurrent, kFail | kThrows},
        // VOKTopParasolidC: handle arrays and the global lists
        {standin::call::VOKTParasolidC_CreateLayerObjectArray, kNull | kThrows},
        {standin::call::VOKTopParasolidC_ReleaseLayerObjectArray, kThrows},
        {standin::call::VOKTopParasolidC_CreateLayerFilterObjectArray, kNull | kThrows},
        {standin::call::VOKTopParasolidC_ReleaseLayerFilterObjectArray, kThrows},
        {standin::call::VOKTopParasolidC_GetParasolidLayers,
         kFail | kFailWriting | kNull | kNullEntries | kCounts | kThrows},
        {standin::call::VOKTopParasolidC_SetParasolidLayer, kFail | kSwapsArray | kThrows},
        {standin::call::VOKTopParasolidC_GetParasolidLayerFilters,
         kFail | kFailWriting | kNull | kNullEntries | kCounts | kThrows},
        {standin::call::VOKTopParasolidC_SetParasolidLayerFilters, kFail | kSwapsArray | kThrows},
        // VOKTopParasolidC: visualization (a long answer; a Fail writes no handle)
        {standin::call::VOKTCParasolidDocumentVisuData_GetVisualizationData, kFail | kNull | kCodes | kThrows},
    };
    return menu;
}

// A list getter notes the array it handed out and then each handle in it,
// after the two pointers it received.
std::size_t EntriesHandedOut(const standin::Call& call) { return call.words.size() > 3 ? call.words.size() - 3 : 0; }

}  // namespace

bool FaultsFor(const standin::Call& call, std::size_t position, std::vector<Fault>& faults) {
    faults.clear();
    auto found = Menu().find(call.name);
    if (found == Menu().end()) return false;
    const unsigned shows = found->second;
    if (shows & kFail) faults.push_back(Fault::Fail(kFailCode));
    if (shows & kFailWriting) faults.push_back(Fault::FailWriting(kGarbage, kFailCode));
    if (shows & kNull) faults.push_back(Fault::Null());
    if (shows & kNullRecord) faults.push_back(Fault::NullRecord());
    if (shows & kNullEntries) {
        for (std::size_t i = 0; i < EntriesHandedOut(call); ++i) faults.push_back(Fault::NullEntry(static_cast<int>(i)));
    }
    if (shows & kCounts) {
        faults.push_back(Fault::Count(0));
        faults.push_back(Fault::Count(-1));
    }
    if (shows & kCopyInPlace) faults.push_back(Fault::CopyInPlace());
    if (shows & kSwapsArray) {
        faults.push_back(Fault::SwapArray(true));
        faults.push_back(Fault::SwapArray(false));
    }
    if (shows & kCodes) {
        faults.push_back(Fault::Code(kWarningCode));
        faults.push_back(Fault::Code(kErrorCode));
    }
    if (shows & kValidity) {
        faults.push_back(Fault::Code(0));
        faults.push_back(Fault::Code(1));
    }
    if (shows & kThrows) faults.push_back(Fault::Throw(ThrowId(position)));
    return true;
}

}  // namespace sweep

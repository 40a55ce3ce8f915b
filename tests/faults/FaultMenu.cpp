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
};

const std::map<std::string, unsigned>& Menu() {
    static const std::map<std::string, unsigned> menu = {
        // VOKTMerix
        {"VOKTDocument::VOKTDocument", kThrows},
        {"VOKTDocument::~VOKTDocument", kNothing},
        {"VOKTObject::IsValid", kFail | kValidity | kThrows},
        {"VOKTObject::SetData", kThrows},
        {"VOKTValue::VOKTValue", kThrows},
        {"VOKTValue::~VOKTValue", kNothing},
        {"VOKTValue::operator const char*", kNull | kThrows},
        // VOKTMerixC
        {"VOKTZarnSystem_Deactivate", kThrows},
        {"VOKTZarnSystem_Reactivate", kThrows},
        {"VOKTCDocument_SetNativeData", kFail | kCodes | kThrows},
        {"VOKTCDocument_GetNativeData", kFail | kFailWriting | kNull | kCodes | kThrows},
        {"VOKTCDocument_DetachNativeData", kFail | kCodes | kThrows},
        // VOKTop
        {"VOKTopObject::SetImpl", kThrows},
        {"VOKTopVisuImportResult::VOKTopVisuImportResult", kThrows},
        {"VOKTopVisuImportResult::~VOKTopVisuImportResult", kNothing},
        {"VOKTopVisuImportResult::GetVisualizationData", kThrows},
        {"VOKTopVisuData::operator=", kThrows},
        {"VOKTopVisuData::~VOKTopVisuData", kNothing},
        // VOKTopParasolidC: layers
        {"VOKTopParasolidC_CreateLayerObject", kFail | kNull | kThrows},
        {"VOKTopParasolidC_CreateLayerObject:values", kFail | kNull | kThrows},
        {"VOKTopParasolidC_CopyLayerData", kNull | kCopyInPlace | kThrows},
        {"VOKTopParasolidC_LayerOperatorEqual", kThrows},
        {"VOKTopParasolidC_ReleaseLayerDataObject", kThrows},
        {"VOKTopParasolidC_AddEntity", kFail | kThrows},
        {"VOKTopParasolidC_GetEntities", kFail | kFailWriting | kThrows},
        {"VOKTopParasolidC_GetEntityAt", kFail | kFailWriting | kThrows},
        {"VOKTopParasolidC_GetNumberOfEntities", kFail | kFailWriting | kThrows},
        {"VOKTopParasolidC_SetEntities", kFail | kThrows},
        {"VOKTopParasolidC_GetLayerColorRGBA", kFail | kFailWriting | kThrows},
        {"VOKTopParasolidC_SetLayerColorRGBA", kFail | kThrows},
        {"VOKTopParasolidC_GetLayerId", kFail | kFailWriting | kThrows},
        {"VOKTopParasolidC_SetLayerId", kFail | kThrows},
        {"VOKTopParasolidC_GetLayerName", kFail | kFailWriting | kNull | kThrows},
        {"VOKTopParasolidC_GetLayerName:u16", kFail | kFailWriting | kNull | kThrows},
        {"VOKTopParasolidC_SetLayerName", kFail | kThrows},
        {"VOKTopParasolidC_SetLayerName:u16", kFail | kThrows},
        {"VOKTopParasolidC_IsCurrentLayer", kFail | kFailWriting | kThrows},
        {"VOKTopParasolidC_SetCurrent", kFail | kThrows},
        {"VOKTopParasolidC_ReleaseCharData", kThrows},
        {"VOKTopParasolidC_ReleaseCharData:u16", kThrows},
        // VOKTopParasolidC: layer filters
        {"VOKTopParasolidC_CreateLayerFilterObject", kFail | kNull | kThrows},
        {"VOKTopParasolidC_CreateLayerFilterObject:values", kFail | kNull | kThrows},
        {"VOKTopParasolidC_CopyLayerFilterData", kNull | kCopyInPlace | kThrows},
        {"VOKTopParasolidC_LayerFilterOperatorEqual", kThrows},
        {"VOKTopParasolidC_ReleaseLayerFilterObject", kThrows},
        {"VOKTopParasolidC_AddLayer", kFail | kThrows},
        {"VOKTopParasolidC_GetLayerAt", kFail | kFailWriting | kNull | kThrows},
        {"VOKTopParasolidC_GetNumLayers", kFail | kFailWriting | kThrows},
        {"VOKTopParasolidC_SetLayers", kFail | kThrows},
        {"VOKTopParasolidC_GetLayerFilterName", kFail | kFailWriting | kNull | kThrows},
        {"VOKTopParasolidC_GetLayerFilterName:u16", kFail | kFailWriting | kNull | kThrows},
        {"VOKTopParasolidC_SetLayerFilterName", kFail | kThrows},
        {"VOKTopParasolidC_SetLayerFilterName:u16", kFail | kThrows},
        {"VOKTopParasolidC_GetLayerFilterType", kFail | kFailWriting | kThrows},
        {"VOKTopParasolidC_SetLayerFilterType", kFail | kThrows},
        {"VOKTopParasolidC_IsALLLayerFilter", kFail | kFailWriting | kThrows},
        {"VOKTopParasolidC_IsCurrent", kFail | kFailWriting | kThrows},
        {"VOKTopParasolidC_LayerFilterSetCurrent", kFail | kThrows},
        // VOKTopParasolidC: handle arrays and the global lists
        {"VOKTParasolidC_CreateLayerObjectArray", kNull | kThrows},
        {"VOKTopParasolidC_ReleaseLayerObjectArray", kThrows},
        {"VOKTopParasolidC_CreateLayerFilterObjectArray", kNull | kThrows},
        {"VOKTopParasolidC_ReleaseLayerFilterObjectArray", kThrows},
        {"VOKTopParasolidC_GetParasolidLayers", kFail | kFailWriting | kNull | kNullEntries | kCounts | kThrows},
        {"VOKTopParasolidC_SetParasolidLayer", kFail | kSwapsArray | kThrows},
        {"VOKTopParasolidC_GetParasolidLayerFilters", kFail | kFailWriting | kNull | kNullEntries | kCounts | kThrows},
        {"VOKTopParasolidC_SetParasolidLayerFilters", kFail | kSwapsArray | kThrows},
        // VOKTopParasolidC: visualization (a long answer; a Fail writes no handle)
        {"VOKTCParasolidDocumentVisuData_GetVisualizationData", kFail | kNull | kCodes | kThrows},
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

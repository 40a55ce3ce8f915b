// The free functions of VOKTMerixC and VOKTopParasolidC, once, for both sides
// of the bridge: FN(result, bridge name, host name, parameters, arguments)
// for a function with a result, PROC(bridge name, host name, parameters,
// arguments) for one without. The bridge exports each as VOKTBridge_<bridge
// name> with the host function's parameters; references and pointers are
// addresses on both sides, so the parameters cross unchanged.
#ifndef VOKTBRIDGE_HOSTCALLS_H
#define VOKTBRIDGE_HOSTCALLS_H

// The list is expanded with the names of two macros: VOKTBridge.h passes declaring ones and
// HostCalls.cpp defining ones, so an entry changed here changes both sides together. Parameters
// and arguments each stand in parentheses, which lets their commas pass through as one macro
// argument. The argument list must name the parameters in the order the host function takes them.
// For example, the DetachNativeData entry declares "long VOKTBridge_DetachNativeData (void*
// document)" and its body calls the host with "(document)". Deactivate takes the address of the
// token, while Reactivate takes the token itself.
#define VOKTB_MERIXC_CALLS(FN, PROC)                                                                              \
    PROC(Deactivate, VOKTZarnSystem_Deactivate, (void** token), (token))                                        \
    PROC(Reactivate, VOKTZarnSystem_Reactivate, (void* token), (token))                                         \
    FN(long, SetNativeData, VOKTCDocument_SetNativeData, (void* document, void* record, const char* typeName),   \
       (document, record, typeName))                                                                             \
    FN(long, GetNativeData, VOKTCDocument_GetNativeData, (void* document, void** record, void** typeHandle),     \
       (document, record, typeHandle))                                                                           \
    FN(long, DetachNativeData, VOKTCDocument_DetachNativeData, (void* document), (document))

// Bridge names must be unique, because extern "C" functions cannot be overloaded. Host overloads
// therefore get one entry each: GetLayerName8 and GetLayerName16 name the same host function, and
// the type of the name parameter, char*& or unsigned short*&, selects the overload.
// CreateLayerObject and CreateLayerObjectValues are split by parameter count in the same way. An
// entry without parameters still passes "()" twice, once for the signature and once for the call.
// Where a bool result comes with an output reference, a host throw yields false and leaves the
// output as the host had it at that moment.
#define VOKTB_PARASOLIDC_CALLS(FN, PROC)                                                                          \
    FN(void*, CreateLayerObject, VOKTopParasolidC_CreateLayerObject, (), ())                                    \
    FN(void*, CreateLayerObjectValues, VOKTopParasolidC_CreateLayerObject,                                      \
       (int id, char* name, float* const colorRGBA, bool current, int entityCount, int* entities),             \
       (id, name, colorRGBA, current, entityCount, entities))                                                    \
    PROC(CopyLayerData, VOKTopParasolidC_CopyLayerData, (void*& destination, void* source), (destination, source)) \
    PROC(LayerOperatorEqual, VOKTopParasolidC_LayerOperatorEqual, (void* target, void* source), (target, source)) \
    PROC(ReleaseLayerDataObject, VOKTopParasolidC_ReleaseLayerDataObject, (void* layer), (layer))               \
    FN(bool, AddEntity, VOKTopParasolidC_AddEntity, (void* layer, int entity), (layer, entity))                 \
    FN(bool, GetEntities, VOKTopParasolidC_GetEntities, (void* layer, int*& entities), (layer, entities))       \
    FN(bool, GetEntityAt, VOKTopParasolidC_GetEntityAt, (void* layer, int index, int& entity),                  \
       (layer, index, entity))                                                                                   \
    FN(bool, GetNumberOfEntities, VOKTopParasolidC_GetNumberOfEntities, (void* layer, int& entityCount),        \
       (layer, entityCount))                                                                                     \
    FN(bool, SetEntities, VOKTopParasolidC_SetEntities, (void* layer, int entityCount, int* entities),          \
       (layer, entityCount, entities))                                                                           \
    FN(bool, GetLayerColorRGBA, VOKTopParasolidC_GetLayerColorRGBA, (void* layer, float* colorRGBA),            \
       (layer, colorRGBA))                                                                                       \
    FN(bool, SetLayerColorRGBA, VOKTopParasolidC_SetLayerColorRGBA, (void* layer, float* colorRGBA),            \
       (layer, colorRGBA))                                                                                       \
    FN(bool, GetLayerId, VOKTopParasolidC_GetLayerId, (void* layer, int& id), (layer, id))                      \
    FN(bool, SetLayerId, VOKTopParasolidC_SetLayerId, (void* layer, int id), (layer, id))                       \
    FN(bool, GetLayerName8, VOKTopParasolidC_GetLayerName, (void* layer, char*& name), (layer, name))           \
    FN(bool, GetLayerName16, VOKTopParasolidC_GetLayerName, (void* layer, unsigned short*& name), (layer, name)) \
    FN(bool, SetLayerName8, VOKTopParasolidC_SetLayerName, (void* layer, const char* name), (layer, name))      \
    FN(bool, SetLayerName16, VOKTopParasolidC_SetLayerName, (void* layer, const unsigned short* name),          \
       (layer, name))                                                                                            \
    FN(bool, IsCurrentLayer, VOKTopParasolidC_IsCurrentLayer, (void* layer, bool& current), (layer, current))   \
    FN(bool, SetCurrent, VOKTopParasolidC_SetCurrent, (void* layer, bool current), (layer, current))            \
    PROC(ReleaseCharData8, VOKTopParasolidC_ReleaseCharData, (char* text), (text))                              \
    PROC(ReleaseCharData16, VOKTopParasolidC_ReleaseCharData, (unsigned short* text), (text))                   \
    FN(void*, CreateLayerFilterObject, VOKTopParasolidC_CreateLayerFilterObject, (), ())                        \
    FN(void*, CreateLayerFilterObjectValues, VOKTopParasolidC_CreateLayerFilterObject,                          \
       (const char* name, bool current, int type, int layerCount, void** layers),                               \
       (name, current, type, layerCount, layers))                                                                \
    PROC(CopyLayerFilterData, VOKTopParasolidC_CopyLayerFilterData, (void*& destination, void* source),         \
         (destination, source))                                                                                  \
    PROC(LayerFilterOperatorEqual, VOKTopParasolidC_LayerFilterOperatorEqual, (void* target, void* source),     \
         (target, source))                                                                                       \
    PROC(ReleaseLayerFilterObject, VOKTopParasolidC_ReleaseLayerFilterObject, (void* filter), (filter))         \
    FN(bool, AddLayer, VOKTopParasolidC_AddLayer, (void* filter, void* layer), (filter, layer))                 \
    FN(bool, GetLayerAt, VOKTopParasolidC_GetLayerAt, (void* filter, int index, void*& layer),                  \
       (filter, index, layer))                                                                                   \
    FN(bool, GetNumLayers, VOKTopParasolidC_GetNumLayers, (void* filter, int& layerCount), (filter, layerCount)) \
    FN(bool, SetLayers, VOKTopParasolidC_SetLayers, (void* filter, int layerCount, void** const layers),        \
       (filter, layerCount, layers))                                                                             \
    FN(bool, GetLayerFilterName8, VOKTopParasolidC_GetLayerFilterName, (void* filter, char*& name),             \
       (filter, name))                                                                                           \
    FN(bool, GetLayerFilterName16, VOKTopParasolidC_GetLayerFilterName, (void* filter, unsigned short*& name),  \
       (filter, name))                                                                                           \
    FN(bool, SetLayerFilterName8, VOKTopParasolidC_SetLayerFilterName, (void* filter, const char* name),        \
       (filter, name))                                                                                           \
    FN(bool, SetLayerFilterName16, VOKTopParasolidC_SetLayerFilterName,                                         \
       (void* filter, const unsigned short* name), (filter, name))                                               \
    FN(bool, GetLayerFilterType, VOKTopParasolidC_GetLayerFilterType, (void* filter, int& type), (filter, type)) \
    FN(bool, SetLayerFilterType, VOKTopParasolidC_SetLayerFilterType, (void* filter, int type), (filter, type)) \
    FN(bool, IsALLLayerFilter, VOKTopParasolidC_IsALLLayerFilter, (void* filter, bool& all), (filter, all))     \
    FN(bool, IsCurrent, VOKTopParasolidC_IsCurrent, (void* filter, bool& current), (filter, current))           \
    FN(bool, LayerFilterSetCurrent, VOKTopParasolidC_LayerFilterSetCurrent, (void* filter, bool current),       \
       (filter, current))                                                                                        \
    PROC(CreateLayerObjectArray, VOKTParasolidC_CreateLayerObjectArray, (int count, void**& array), (count, array)) \
    PROC(ReleaseLayerObjectArray, VOKTopParasolidC_ReleaseLayerObjectArray, (void** array), (array))            \
    PROC(CreateLayerFilterObjectArray, VOKTopParasolidC_CreateLayerFilterObjectArray, (int count, void**& array), \
         (count, array))                                                                                         \
    PROC(ReleaseLayerFilterObjectArray, VOKTopParasolidC_ReleaseLayerFilterObjectArray, (void** array), (array)) \
    FN(bool, GetParasolidLayers, VOKTopParasolidC_GetParasolidLayers, (int* const count, void*** const layers), \
       (count, layers))                                                                                          \
    FN(bool, SetParasolidLayer, VOKTopParasolidC_SetParasolidLayer, (int count, void**& layers), (count, layers)) \
    FN(bool, GetParasolidLayerFilters, VOKTopParasolidC_GetParasolidLayerFilters,                               \
       (int* const count, void*** const filters), (count, filters))                                              \
    FN(bool, SetParasolidLayerFilters, VOKTopParasolidC_SetParasolidLayerFilters, (int count, void**& filters), \
       (count, filters))                                                                                         \
    FN(long, GetVisualizationData, VOKTCParasolidDocumentVisuData_GetVisualizationData,                         \
       (void* document, void** visualization), (document, visualization))

// The host behaviour of the classes of VOKTMerix and VOKTop (MemberCalls.h of
// each stand-in), for the Microsoft-ABI faces of those classes.
#define VOKTB_MEMBER_CALLS(FN, PROC)                                                                              \
    FN(bool, ObjectIsValid, standin_merix::ObjectIsValid, (const void* self, void* data), (self, data))        \
    PROC(NoteSetData, standin_merix::NoteSetData, (const void* self, void* data), (self, data))                 \
    FN(void*, BeginDocument, standin_merix::BeginDocument,                                                      \
       (const char* documentType, const void* reserved, const char* nativeDataType),                            \
       (documentType, reserved, nativeDataType))                                                                 \
    PROC(EndDocument, standin_merix::EndDocument, (void* data), (data))                                         \
    FN(long, DocumentSetFilePath16, standin_merix::DocumentSetFilePath, (void* data, const unsigned short* path), \
       (data, path))                                                                                             \
    FN(long, DocumentSetFilePath8, standin_merix::DocumentSetFilePath, (void* data, const char* path),          \
       (data, path))                                                                                             \
    FN(long, DocumentSetType, standin_merix::DocumentSetType, (void* data, const char* type), (data, type))     \
    FN(long, DocumentGetUnit, standin_merix::DocumentGetUnit, (void* data, VOKTUnit& unit), (data, unit))       \
    FN(long, DocumentSetUnit, standin_merix::DocumentSetUnit, (void* data, const VOKTUnit& unit), (data, unit)) \
    FN(long, DocumentGetHeaderInfo, standin_merix::DocumentGetHeaderInfo,                                       \
       (void* data, VOKTDocumentHeaderInfo& info), (data, info))                                                 \
    PROC(BeginValue, standin_merix::BeginValue, (const void* self), (self))                                     \
    PROC(EndValue, standin_merix::EndValue, (const void* self), (self))                                         \
    FN(const char*, ValueTypeName, standin_merix::ValueTypeName, (const void* self, void* data), (self, data))  \
    PROC(NoteSetImpl, standin_top::NoteSetImpl, (const void* self, void* impl), (self, impl))                   \
    FN(void*, CopyVisuData, standin_top::CopyVisuData, (const void* payload), (payload))                        \
    FN(void*, AssignVisuData, standin_top::AssignVisuData,                                                      \
       (const void* self, const void* other, const void* otherPayload, void* old), (self, other, otherPayload, old)) \
    PROC(EndVisuData, standin_top::EndVisuData, (const void* self, void* payload), (self, payload))             \
    PROC(BeginImportResult, standin_top::BeginImportResult, (const void* self), (self))                         \
    PROC(EndImportResult, standin_top::EndImportResult, (const void* self, void* impl), (self, impl))           \
    FN(void*, ImportResultData, standin_top::ImportResultData, (const void* self, void* impl), (self, impl))

#endif

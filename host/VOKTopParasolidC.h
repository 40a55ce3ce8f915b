// Declarations of the Parasolid C layer VOKTopParasolidC.
//
// Conventions for every function below:
// - Layer and layer filter objects are opaque void* handles. A create or copy
//   function answers a new object that the caller owns, or null; the caller
//   ends it with the release function of its kind.
// - bool answers: true is success. Out-parameters are written by the C layer.
// - A name getter writes a string of the C layer's own into a pointer that the
//   caller nulled; after true, a non-null string goes back once through
//   ReleaseCharData of the same width; after false nothing does.
// - An array maker fills a nulled variable with an array of slots that the
//   caller fills with handles its objects keep owning; the array releaser
//   frees the array alone.
// - A list getter writes a count and an array of handles: each non-null handle
//   becomes the caller's, the array stays the C layer's.
// - Any function may throw a host exception. A release (of an object, a
//   string or an array) throws only after its work, and never while an
//   exception passes.
#ifndef VOKTOPPARASOLIDC_H
#define VOKTOPPARASOLIDC_H

#if defined(_WIN32)
#  if defined(VOKTOPPARASOLIDC_BUILD)
#    define VOKTOPPARASOLIDC_API __declspec(dllexport)
#  else
#    define VOKTOPPARASOLIDC_API __declspec(dllimport)
#  endif
#else
#  define VOKTOPPARASOLIDC_API __attribute__((visibility("default")))
#endif

// Layer objects.
VOKTOPPARASOLIDC_API void* VOKTopParasolidC_CreateLayerObject();
VOKTOPPARASOLIDC_API void* VOKTopParasolidC_CreateLayerObject(int id, char* name, float* const colorRGBA,
                                                              bool current, int entityCount, int* entities);
// Leaves a copy of source in destination: a new object, or the destination's
// own object copied into in place. Never releases the destination object.
VOKTOPPARASOLIDC_API void VOKTopParasolidC_CopyLayerData(void*& destination, void* source);
// Copies source's data into target; target and source may be one object.
VOKTOPPARASOLIDC_API void VOKTopParasolidC_LayerOperatorEqual(void* target, void* source);
// Null is accepted and does nothing.
VOKTOPPARASOLIDC_API void VOKTopParasolidC_ReleaseLayerDataObject(void* layer);

VOKTOPPARASOLIDC_API bool VOKTopParasolidC_AddEntity(void* layer, int entity);
// The array stays the layer object's.
VOKTOPPARASOLIDC_API bool VOKTopParasolidC_GetEntities(void* layer, int*& entities);
VOKTOPPARASOLIDC_API bool VOKTopParasolidC_GetEntityAt(void* layer, int index, int& entity);
VOKTOPPARASOLIDC_API bool VOKTopParasolidC_GetNumberOfEntities(void* layer, int& entityCount);
VOKTOPPARASOLIDC_API bool VOKTopParasolidC_SetEntities(void* layer, int entityCount, int* entities);
VOKTOPPARASOLIDC_API bool VOKTopParasolidC_GetLayerColorRGBA(void* layer, float* colorRGBA);
VOKTOPPARASOLIDC_API bool VOKTopParasolidC_SetLayerColorRGBA(void* layer, float* colorRGBA);
VOKTOPPARASOLIDC_API bool VOKTopParasolidC_GetLayerId(void* layer, int& id);
VOKTOPPARASOLIDC_API bool VOKTopParasolidC_SetLayerId(void* layer, int id);
VOKTOPPARASOLIDC_API bool VOKTopParasolidC_GetLayerName(void* layer, char*& name);
VOKTOPPARASOLIDC_API bool VOKTopParasolidC_GetLayerName(void* layer, unsigned short*& name);
VOKTOPPARASOLIDC_API bool VOKTopParasolidC_SetLayerName(void* layer, const char* name);
VOKTOPPARASOLIDC_API bool VOKTopParasolidC_SetLayerName(void* layer, const unsigned short* name);
VOKTOPPARASOLIDC_API bool VOKTopParasolidC_IsCurrentLayer(void* layer, bool& current);
VOKTOPPARASOLIDC_API bool VOKTopParasolidC_SetCurrent(void* layer, bool current);

VOKTOPPARASOLIDC_API void VOKTopParasolidC_ReleaseCharData(char* text);
VOKTOPPARASOLIDC_API void VOKTopParasolidC_ReleaseCharData(unsigned short* text);

// Layer filter objects.
VOKTOPPARASOLIDC_API void* VOKTopParasolidC_CreateLayerFilterObject();
// Reads name and layers only during the call.
VOKTOPPARASOLIDC_API void* VOKTopParasolidC_CreateLayerFilterObject(const char* name, bool current, int type,
                                                                    int layerCount, void** layers);
// As for layers.
VOKTOPPARASOLIDC_API void VOKTopParasolidC_CopyLayerFilterData(void*& destination, void* source);
VOKTOPPARASOLIDC_API void VOKTopParasolidC_LayerFilterOperatorEqual(void* target, void* source);
// Null is not accepted.
VOKTOPPARASOLIDC_API void VOKTopParasolidC_ReleaseLayerFilterObject(void* filter);

VOKTOPPARASOLIDC_API bool VOKTopParasolidC_AddLayer(void* filter, void* layer);
// After true, layer is a new layer object of the caller's.
VOKTOPPARASOLIDC_API bool VOKTopParasolidC_GetLayerAt(void* filter, int index, void*& layer);
VOKTOPPARASOLIDC_API bool VOKTopParasolidC_GetNumLayers(void* filter, int& layerCount);
VOKTOPPARASOLIDC_API bool VOKTopParasolidC_SetLayers(void* filter, int layerCount, void** const layers);
VOKTOPPARASOLIDC_API bool VOKTopParasolidC_GetLayerFilterName(void* filter, char*& name);
VOKTOPPARASOLIDC_API bool VOKTopParasolidC_GetLayerFilterName(void* filter, unsigned short*& name);
VOKTOPPARASOLIDC_API bool VOKTopParasolidC_SetLayerFilterName(void* filter, const char* name);
VOKTOPPARASOLIDC_API bool VOKTopParasolidC_SetLayerFilterName(void* filter, const unsigned short* name);
VOKTOPPARASOLIDC_API bool VOKTopParasolidC_GetLayerFilterType(void* filter, int& type);
VOKTOPPARASOLIDC_API bool VOKTopParasolidC_SetLayerFilterType(void* filter, int type);
VOKTOPPARASOLIDC_API bool VOKTopParasolidC_IsALLLayerFilter(void* filter, bool& all);
VOKTOPPARASOLIDC_API bool VOKTopParasolidC_IsCurrent(void* filter, bool& current);
VOKTOPPARASOLIDC_API bool VOKTopParasolidC_LayerFilterSetCurrent(void* filter, bool current);

// Temporary handle arrays (the layer maker is spelled without "op").
VOKTOPPARASOLIDC_API void VOKTParasolidC_CreateLayerObjectArray(int count, void**& array);
VOKTOPPARASOLIDC_API void VOKTopParasolidC_ReleaseLayerObjectArray(void** array);
VOKTOPPARASOLIDC_API void VOKTopParasolidC_CreateLayerFilterObjectArray(int count, void**& array);
VOKTOPPARASOLIDC_API void VOKTopParasolidC_ReleaseLayerFilterObjectArray(void** array);

// Global lists. A setter may change the array variable; the caller releases
// what it holds afterwards.
VOKTOPPARASOLIDC_API bool VOKTopParasolidC_GetParasolidLayers(int* const count, void*** const layers);
VOKTOPPARASOLIDC_API bool VOKTopParasolidC_SetParasolidLayer(int count, void**& layers);
VOKTOPPARASOLIDC_API bool VOKTopParasolidC_GetParasolidLayerFilters(int* const count, void*** const filters);
VOKTOPPARASOLIDC_API bool VOKTopParasolidC_SetParasolidLayerFilters(int count, void**& filters);

// A document's visualization data: a host code, and a handle for
// VOKTopObject::SetImpl.
VOKTOPPARASOLIDC_API long VOKTCParasolidDocumentVisuData_GetVisualizationData(void* document, void** visualization);

#endif

// VOKTParasolid: the object interface to Parasolid part data.
//
// Conventions for everything below:
// - Operations of the classes return a VOKTResult by value: ResultSuccess,
//   ResultFailure, ResultInvalidObject, or (documents only) a host code passed
//   on. Data comes back through reference out-parameters.
// - Layer and layer filter operations forward to the Parasolid C layer. An
//   out-parameter is the caller's own variable, written by the C layer itself,
//   so after ResultFailure it holds whatever the C layer left there; the
//   operations that say otherwise say so at their declaration.
// - A layer or a layer filter owns the one C-layer object whose handle it
//   holds. GetData lends that handle; SetData takes ownership of a new one.
// - Names come in two widths, char and 16-bit units (unsigned short), both
//   zero-terminated, passed unit for unit. A name handed out is a new array:
//   the caller frees it with delete[].
// - Objects and arrays handed out are the caller's: delete for an object,
//   delete[] for an array.
// - Host exceptions pass through unchanged, after the operation has released
//   what it held; that holds for a release or a Reactivate that throws at the
//   end of an operation too. A destructor cannot pass an exception on: the
//   destructors of VOKTParasolidDocument (Deactivate, GetNativeData, a
//   VOKTValue, SetNativeData, Reactivate), VOKTParasolidLayer and
//   VOKTParasolidLayerFilter (the C layer's object release) take these host
//   calls not to throw there, as the releases made while an exception passes
//   are taken not to throw.
#ifndef VOKTPARASOLID_H
#define VOKTPARASOLID_H

#include "VOKTMerix.h"
#include "VOKTop.h"
#include "VOKTParasolidVersion.h"

#if defined(_WIN32)
#  if defined(VOKTPARASOLID_BUILD)
#    define VOKTPARASOLID_API __declspec(dllexport)
#  else
#    define VOKTPARASOLID_API __declspec(dllimport)
#  endif
#else
#  define VOKTPARASOLID_API __attribute__((visibility("default")))
#endif

/// The calling convention of the free functions and the marker: `__cdecl` on
/// Windows, whatever default the client compiles with (`/Gz`, `/Gr`), so that
/// their decorated names are the DLL's; empty elsewhere.
#if defined(_WIN32)
#  define VOKTPARASOLID_CDECL __cdecl
#else
#  define VOKTPARASOLID_CDECL
#endif

// On every operation that answers a VOKTResult or a bool: a dropped answer
// is a warning from C++17 on. Empty before, so the header stays C++11; an
// attribute changes no decorated name.
#if __cplusplus >= 201703L || (defined(_MSVC_LANG) && _MSVC_LANG >= 201703L)
#  define VOKTPARASOLID_NODISCARD [[nodiscard]]
#else
#  define VOKTPARASOLID_NODISCARD
#endif

// The codes that this library sets in a VOKTResult.
static const long ResultSuccess = 0;
static const long ResultFailure = 0x01000001;
static const long ResultInvalidObject = 0x0100000A;

struct PartTagList;

// A host document of type "Parasolid" whose native data, of type
// "ZEMBMILPart", is a list of Parasolid part tags. Each operation does its own
// work with the host system deactivated: the constructors, the destructor and
// the assignment once the base document's part is done (the base is built,
// copied and destroyed outside), GetParts and DetachEntities after the
// validity check (IsValid runs outside), GetVisualizationData throughout.
class VOKTPARASOLID_API VOKTParasolidDocument : public VOKTDocument {
public:
    // An empty document; the framework fills its native data later.
    VOKTParasolidDocument();
    // Holds a copy of partCount tags and binds it to the host as native data.
    // The caller keeps partTags; it is not read when partCount <= 0 or when
    // it is null (the list is then empty).
    VOKTParasolidDocument(int partCount, const int* const partTags);
    // The copy owns a list of its own and binds nothing; it shares other's
    // host document, as host documents are copied member-wise.
    VOKTParasolidDocument(const VOKTParasolidDocument& other);
    // The destructor and the assignment give up the document's former list.
    // Where that list is the record still bound to the host document that
    // the document holds, the destructor unbinds it, and the assignment binds
    // the new copy in its place (or unbinds it, when the target leaves that
    // host document). The record is freed only where the host is known to
    // have let go of it; where the host's answers do not tell, it is emptied
    // and left allocated for the host to read: one small record per such
    // host failure. The host is asked only about the host document that the
    // document holds at that moment, so a record bound to one that it no
    // longer holds (after SetData) is left the same way.
    virtual ~VOKTParasolidDocument();
    VOKTParasolidDocument& operator=(const VOKTParasolidDocument& other);

    // The document's part tags, copied from the host's native data while the
    // document's own list is empty. partTags points into the document's list:
    // the caller must not change or free it. It stays readable until the
    // document is destroyed or assigned to, also after DetachEntities.
    // Out-parameters are not written when the result is ResultInvalidObject.
    VOKTPARASOLID_NODISCARD virtual VOKTResult GetParts(int& partCount, const int*& partTags);
    // Detaches the native data from the host document (its code is the
    // result) and empties the document's list.
    VOKTPARASOLID_NODISCARD virtual VOKTResult DetachEntities();
    // Fills visuData from the Parasolid C layer; ResultFailure, visuData
    // untouched, when the document has no native data handle.
    VOKTPARASOLID_NODISCARD virtual VOKTResult GetVisualizationData(VOKTopVisuData& visuData);

private:
    PartTagList* partList;
};

class VOKTPARASOLID_API VOKTParasolidLayer {
public:
    // Each constructor creates a layer object of its own; when the C layer
    // creates none, the layer holds a null handle.
    VOKTParasolidLayer();
    // The values go to the C layer unchanged; the layer keeps no pointer.
    VOKTParasolidLayer(int id, char* name, float* const colorRGBA, bool current, int entityCount, int* entities);
    // A separate copy of other's layer object.
    VOKTParasolidLayer(const VOKTParasolidLayer& other);
    ~VOKTParasolidLayer();
    // Copies other's data into this layer's object; both keep their handles.
    VOKTParasolidLayer& operator=(const VOKTParasolidLayer& other);

    // Takes ownership of data, releasing the object held before. Null and the
    // handle already held change nothing.
    void SetData(void* data);
    // Lends the held handle.
    void* GetData() const;

    VOKTPARASOLID_NODISCARD VOKTResult AddEntity(int entity);
    // entities points at the C layer's own tags (GetNumberOfEntities counts
    // them); no copy is made and the caller frees nothing.
    VOKTPARASOLID_NODISCARD VOKTResult GetEntities(int*& entities) const;
    VOKTPARASOLID_NODISCARD VOKTResult GetEntityAt(int index, int& entity) const;
    VOKTPARASOLID_NODISCARD VOKTResult GetNumberOfEntities(int& entityCount) const;
    VOKTPARASOLID_NODISCARD VOKTResult SetEntities(int entityCount, int* entities);
    // colorRGBA: four values, red, green, blue, alpha.
    VOKTPARASOLID_NODISCARD VOKTResult GetLayerColorRGBA(float* const colorRGBA) const;
    VOKTPARASOLID_NODISCARD VOKTResult SetLayerColorRGBA(float* const colorRGBA);
    VOKTPARASOLID_NODISCARD VOKTResult GetLayerId(int& id) const;
    VOKTPARASOLID_NODISCARD VOKTResult SetLayerId(int id);
    // On success name is a new array, the caller's to delete[]; on failure it
    // is left as it was.
    VOKTPARASOLID_NODISCARD VOKTResult GetLayerName(char*& name) const;
    VOKTPARASOLID_NODISCARD VOKTResult GetLayerName(unsigned short*& name) const;
    VOKTPARASOLID_NODISCARD VOKTResult SetLayerName(const char* name);
    VOKTPARASOLID_NODISCARD VOKTResult SetLayerName(const unsigned short* name);
    VOKTPARASOLID_NODISCARD VOKTResult IsCurrent(bool& current) const;
    VOKTPARASOLID_NODISCARD VOKTResult SetCurrent(bool current);

private:
    void Init();
    void Init(int id, char* name, float* const colorRGBA, bool current, int entityCount, int* entities);
    void CopyLayerData(const VOKTParasolidLayer& other);

    void* data;
};

// The kind of a layer filter, carried to and from the C layer as a 32-bit
// integer and never tested here: values beyond the named ones pass unchanged.
// The two bounds make every int a value of the type (a signed underlying type).
enum VOKTParasolidLayerFilterType {
    VOKTParasolidLayerFilterType_Min = -0x7FFFFFFF - 1,
    VOKTParasolidLayerFilterType_Unknown = 0,
    VOKTParasolidLayerFilterType_Layers = 1,
    VOKTParasolidLayerFilterType_All = 2,
    VOKTParasolidLayerFilterType_Visible = 3,
    VOKTParasolidLayerFilterType_Max = 0x7FFFFFFF
};

class VOKTPARASOLID_API VOKTParasolidLayerFilter {
public:
    VOKTParasolidLayerFilter();
    // Layers are read through GetData during the call and stay the caller's;
    // layers is not read when layerCount <= 0.
    VOKTParasolidLayerFilter(const char* name, bool current, VOKTParasolidLayerFilterType type, int layerCount,
                             VOKTParasolidLayer** layers);
    VOKTParasolidLayerFilter(const VOKTParasolidLayerFilter& other);
    ~VOKTParasolidLayerFilter();
    VOKTParasolidLayerFilter& operator=(const VOKTParasolidLayerFilter& other);

    void SetData(void* data);
    void* GetData() const;

    // ResultFailure for a null layer. The layer stays the caller's.
    VOKTPARASOLID_NODISCARD VOKTResult AddLayer(VOKTParasolidLayer* layer);
    // On success layer is a new layer, the caller's to delete, written once
    // the new layer holds the handed-out object; on failure it is left as it
    // was.
    VOKTPARASOLID_NODISCARD VOKTResult GetLayerAt(int index, VOKTParasolidLayer*& layer) const;
    VOKTPARASOLID_NODISCARD VOKTResult GetNumLayers(int& layerCount) const;
    VOKTPARASOLID_NODISCARD VOKTResult SetLayers(int layerCount, VOKTParasolidLayer** layers);
    // On success name is a new array, the caller's to delete[]; on failure it
    // is left as it was.
    VOKTPARASOLID_NODISCARD VOKTResult GetLayerFilterName(char*& name) const;
    VOKTPARASOLID_NODISCARD VOKTResult GetLayerFilterName(unsigned short*& name) const;
    VOKTPARASOLID_NODISCARD VOKTResult SetLayerFilterName(const char* name);
    VOKTPARASOLID_NODISCARD VOKTResult SetLayerFilterName(const unsigned short* name);
    // type is always written: 0 when the C layer wrote nothing.
    VOKTPARASOLID_NODISCARD VOKTResult GetLayerFilterType(VOKTParasolidLayerFilterType& type) const;
    VOKTPARASOLID_NODISCARD VOKTResult SetLayerFilterType(VOKTParasolidLayerFilterType type);
    VOKTPARASOLID_NODISCARD VOKTResult IsALLLayerFilter(bool& all) const;
    VOKTPARASOLID_NODISCARD VOKTResult IsCurrent(bool& current) const;
    VOKTPARASOLID_NODISCARD VOKTResult SetCurrent(bool current);

private:
    void Init();
    void Init(const char* name, bool current, VOKTParasolidLayerFilterType type, int layerCount,
              VOKTParasolidLayer** layers);
    void CopyLayerFilterData(const VOKTParasolidLayerFilter& other);

    void* data;
};

// The global layer and layer filter lists of the Parasolid C layer.
//
// A read hands out, in *layers, a new array (delete[]) of *layerCount new
// layers (delete each). *layers is not touched when the list is empty or the
// answer is false. false for a null argument.
VOKTPARASOLID_NODISCARD VOKTPARASOLID_API bool VOKTPARASOLID_CDECL api_get_parasolid_layers(int* const layerCount, VOKTParasolidLayer*** const layers);
// Replaces the global list with the layers' objects; the caller's array and
// layers do not change and stay the caller's.
VOKTPARASOLID_NODISCARD VOKTPARASOLID_API bool VOKTPARASOLID_CDECL api_set_parasolid_layers(int layerCount, VOKTParasolidLayer**& layers);
VOKTPARASOLID_NODISCARD VOKTPARASOLID_API bool VOKTPARASOLID_CDECL api_get_parasolid_layerfilters(int* const layerFilterCount,
                                                      VOKTParasolidLayerFilter*** const layerFilters);
VOKTPARASOLID_NODISCARD VOKTPARASOLID_API bool VOKTPARASOLID_CDECL api_set_parasolid_layerfilters(int layerFilterCount,
                                                      VOKTParasolidLayerFilter**& layerFilters);

// Marker export: answers 1.
extern "C" VOKTPARASOLID_API int VOKTPARASOLID_CDECL GRUMVELD_TUXO2_INTERNAL_VOKTParasolid();

#endif

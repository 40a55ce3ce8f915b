/**
 * @file
 * The object interface to Parasolid part data: a document, layers, layer
 * filters and the global layer and layer filter lists.
 *
 * @mainpage VOKTParasolid
 *
 * A client includes VOKTParasolid.h (and, optionally, VOKTParasolidOwners.h)
 * and links VOKTParasolid. Every operation forwards to the host libraries
 * VOKTMerix, VOKTMerixC, VOKTop and the Parasolid C layer VOKTopParasolidC;
 * each declaration names the host calls a client can observe.
 *
 * The reference by subject (Modules): @ref documents, @ref layers,
 * @ref filters, @ref lists, @ref results, @ref ownership, @ref windows,
 * @ref host. Pages: @ref threads, @ref signatures, @ref realhost,
 * @ref lifetime, @ref leaks. Examples, each
 * built and run by the tests on every target: @ref first_client.cpp (the
 * README's first client), @ref filter_layers.cpp, @ref write_list.cpp.
 *
 * Conventions for everything below:
 * - Results. Operations of the classes return a VOKTResult by value; the four
 *   list functions a bool. Layers and layer filters answer exactly
 *   #ResultSuccess or #ResultFailure. Documents also answer
 *   #ResultInvalidObject and pass host codes on, so test their results with
 *   VOKTResult::IsSuccess().
 * - Out-parameters. A layer or layer filter operation hands the caller's own
 *   variable to the C layer, which writes it itself: after #ResultFailure it
 *   holds whatever the C layer left there. The operations that write
 *   otherwise (the name reads, GetLayerAt, GetLayerFilterType) say so.
 * - Handles. A layer or a layer filter owns the one C-layer object whose
 *   handle it holds. GetData lends that handle; SetData takes ownership of a
 *   new one. A layer or filter for which the C layer created no object holds
 *   a null handle, and its operations hand that null to the C layer: what
 *   they answer then is the C layer's (the stand-in host answers false).
 * - Arguments. Nothing here tests an index, a count or a pointer that goes to
 *   the C layer, unless its declaration says so: ranges, and what a null name
 *   or array does, are the C layer's to decide.
 * - Names come in two widths, char and 16-bit units (unsigned short), both
 *   zero-terminated, passed unit for unit without conversion.
 * - Ownership. What the library hands out is the caller's: a name or an array
 *   is freed with delete[], an object with delete (VOKTParasolidOwners.h holds
 *   owners that do this). What the caller hands in stays the caller's and is
 *   not kept, except a handle given to SetData. What the library lends (part
 *   tags, entity tags, a handle from GetData) stays valid as @ref ownership
 *   says. On Windows, which runtimes may free what the DLL hands out:
 *   @ref windows.
 * - Memory. The library's own allocations never throw: where one fails, the
 *   declaration says what the operation does instead.
 * - Exceptions. The library throws nothing of its own and catches nothing.
 *   A host exception passes through unchanged, after the operation has
 *   released what it held and closed its deactivation bracket; that holds
 *   for a release or a Reactivate that throws at the end of an operation
 *   too. A destructor cannot pass an exception on: should the host throw
 *   while a VOKTParasolidDocument, VOKTParasolidLayer or
 *   VOKTParasolidLayerFilter is destroyed, in any host code the destruction
 *   runs (a document's base destructor included), the process ends
 *   (std::terminate). The host is taken not to throw there, as the releases
 *   made while an exception passes are taken not to throw.
 * - Version. VOKTParasolidVersion.h, which this header includes, defines
 *   VOKTPARASOLID_VERSION_MAJOR, VOKTPARASOLID_VERSION_MINOR,
 *   VOKTPARASOLID_VERSION_PATCH and VOKTPARASOLID_VERSION (MAJOR * 10000 +
 *   MINOR * 100 + PATCH, 1.2.3 is 10203) for a test at compile time.
 *   Within a major version the interface only grows: a client runs with a
 *   DLL of the major version it was built against, of its minor version or
 *   a later one. A new major version may change the interface, and a client
 *   is built again for it: nothing checks the version when Windows loads
 *   the DLL (on Linux the library's SONAME carries the major version).
 * - Threads. The library has no shared state of its own: distinct objects on
 *   distinct threads are as safe as the host's calls on them; one object
 *   used from two threads needs the caller's lock; the global lists and the
 *   deactivation bracket are the host's (@ref threads).
 */
#ifndef VOKTPARASOLID_H
#define VOKTPARASOLID_H

#include "VOKTMerix.h"
#include "VOKTop.h"
#include "VOKTParasolidVersion.h"

/* A client frees with delete[] what the DLL allocated, so both must use one
 * heap: a client built for the debug runtime (/MDd) links the debug variant,
 * VOKTParasolidd.lib, and one built for the release runtime (/MD, /MT)
 * VOKTParasolid.lib. Each import library brings the record of its variant's
 * runtime into the link, and the linker refuses a client object whose record
 * differs: "mismatch detected for 'VOKTParasolid_runtime'" (the vendor's
 * linker: LNK2038). A /MTd client has a debug heap of its own and matches
 * neither variant.
 *
 * The header also names the import library of the client's runtime
 * (auto-linking), so that a project names no library of this package, only
 * its folders: VOKTParasolidd.lib for _DEBUG, VOKTParasolid.lib otherwise.
 * A /MTd client gets the debug one, whose guard then names the mismatch.
 * Defining VOKTPARASOLID_NO_AUTOLINK turns it off, for a build that names the
 * import library itself (the CMake package does: it links by path). The
 * host's import libraries are not named here: a client of the host
 * framework links them as the host's SDK says, and the stand-in host, which
 * takes the real host's place, asks the same (VOKTMerix.lib, VOKTop.lib). */
#if defined(_MSC_VER)
#  if defined(_DEBUG) && defined(_DLL)
#    pragma detect_mismatch("VOKTParasolid_runtime", "debug")
#  elif defined(_DEBUG)
#    pragma detect_mismatch("VOKTParasolid_runtime", "static_debug")
#  else
#    pragma detect_mismatch("VOKTParasolid_runtime", "release")
#  endif
#  if !defined(VOKTPARASOLID_BUILD)
#    pragma comment(linker, "/include:_VOKTParasolid_runtime_guard")
#    if !defined(VOKTPARASOLID_NO_AUTOLINK)
#      if defined(_DEBUG)
#        pragma comment(lib, "VOKTParasolidd.lib")
#      else
#        pragma comment(lib, "VOKTParasolid.lib")
#      endif
#    endif
#  endif
#endif

/**
 * @ingroup windows
 * @def VOKTPARASOLID_API
 * Marks what the library exports: dllexport while the library is built
 * (VOKTPARASOLID_BUILD), dllimport for a Windows client, default visibility
 * elsewhere.
 */
#if defined(_WIN32)
#  if defined(VOKTPARASOLID_BUILD)
#    define VOKTPARASOLID_API __declspec(dllexport)
#  else
#    define VOKTPARASOLID_API __declspec(dllimport)
#  endif
#else
#  define VOKTPARASOLID_API __attribute__((visibility("default")))
#endif

/**
 * @ingroup windows
 * @def VOKTPARASOLID_CDECL
 * The calling convention of the free functions and the marker: `__cdecl` on
 * Windows, whatever default the client compiles with (`/Gz`, `/Gr`), so that
 * their decorated names are the DLL's; empty elsewhere.
 */
#if defined(_WIN32)
#  define VOKTPARASOLID_CDECL __cdecl
#else
#  define VOKTPARASOLID_CDECL
#endif

/**
 * @ingroup results
 * @def VOKTPARASOLID_NODISCARD
 * On every operation that answers a VOKTResult or a bool: a dropped answer is
 * a warning from C++17 on. Empty before, so the header stays C++11; an
 * attribute changes no decorated name.
 */
#if __cplusplus >= 201703L || (defined(_MSVC_LANG) && _MSVC_LANG >= 201703L)
#  define VOKTPARASOLID_NODISCARD [[nodiscard]]
#else
#  define VOKTPARASOLID_NODISCARD
#endif

/**
 * @ingroup results
 * The operation did what was asked (0). Layers and layer filters answer it
 * when the C layer answered true; documents when the host's code and their
 * own work succeeded.
 */
static const long ResultSuccess = 0;
/**
 * @ingroup results
 * Generic failure (0x01000001): the C layer answered false, a required
 * pointer was null, there was nothing to hand over, or memory ran out. Every
 * layer and layer filter operation answers either this or #ResultSuccess.
 */
static const long ResultFailure = 0x01000001;
/**
 * @ingroup results
 * The document is not valid (its IsValid() answered false) or holds no part
 * list (0x0100000A). Only VOKTParasolidDocument::GetParts and
 * VOKTParasolidDocument::DetachEntities answer it, and then write nothing.
 */
static const long ResultInvalidObject = 0x0100000A;

struct PartTagList;

/**
 * @ingroup documents
 * A host document of type "Parasolid" whose native data, of type
 * "ZEMBMILPart", is a list of Parasolid part tags.
 *
 * The document owns its part list: a record of its own that the host reads as
 * the native data where the document has bound it (the constructor from tags
 * does, and an assignment binds its copy in a bound list's place).
 * Copies share the base's host document (host documents are copied
 * member-wise) but each owns a list of its own; for threads, two documents
 * that share a host document count as one (@ref threads).
 *
 * Each operation, constructors and destructor included, does its work with
 * the host system deactivated: VOKTZarnSystem_Deactivate before it,
 * VOKTZarnSystem_Reactivate with the token that Deactivate gave after it,
 * once per operation, also when a host call in between throws. GetParts and
 * DetachEntities deactivate only for a valid document; the destructor
 * reactivates before the base is destroyed.
 *
 * When a host call throws, what the operation built goes, the host system is
 * reactivated and the exception passes on unchanged; a constructor that
 * throws leaves nothing of the document behind (a record the host may
 * already hold is left to it, emptied). A Reactivate that throws reaches the
 * caller too, after the operation's work. The destructor cannot pass an
 * exception on: see ~VOKTParasolidDocument().
 *
 * The inherited operations (IsValid, SetFilePath, SetType, GetUnit, SetUnit,
 * GetHeaderInfo, GetData, SetData) are the host's, unchanged (@ref host).
 */
class VOKTPARASOLID_API VOKTParasolidDocument : public VOKTDocument {
public:
    /**
     * An empty document; the framework fills its native data later.
     *
     * The base is built with "Parasolid", null and "ZEMBMILPart", and the
     * document gets an empty part list; nothing is bound to the host. When
     * the list cannot be allocated the document holds none, and GetParts
     * answers #ResultInvalidObject.
     */
    VOKTParasolidDocument();
    /**
     * A document that holds a copy of the caller's part tags, bound to the
     * host as its native data.
     *
     * The base is built as by the default constructor; the tags are copied
     * into a list of the document's own, and that list is bound with
     * VOKTCDocument_SetNativeData under "ZEMBMILPart", also when it is empty
     * (and null is bound when the list could not be allocated). The host's
     * answer is dropped: the document is built whatever it says. The list
     * stays empty when partCount is 0 or less, when partTags is null, or when
     * the array cannot be allocated (also for a count whose byte count passes
     * 32 bits).
     *
     * @param partCount the number of tags in partTags.
     * @param partTags partCount tags; not read when partCount <= 0 or when it
     *        is null. The caller keeps it: the document keeps no pointer.
     */
    VOKTParasolidDocument(int partCount, const int* const partTags);
    /**
     * A copy: other's base, copied member-wise (it shares other's host
     * document), and a copy of other's list of its own, bound to nothing.
     *
     * From then on each list goes its own way. The copy has no list when
     * other has none or the new list cannot be allocated, and an empty one
     * when the array of tags cannot be allocated.
     *
     * @param other the document copied; unchanged.
     */
    VOKTParasolidDocument(const VOKTParasolidDocument& other);
    /**
     * Unbinds the document's list from the host, where it is still bound
     * there, frees it, and destroys the base.
     *
     * The list is unbound (VOKTCDocument_SetNativeData with null) where the
     * host, asked with VOKTCDocument_GetNativeData, still names it as the
     * native data of the host document that this document holds. It is
     * freed, with every array that DetachEntities kept, where the host is
     * known to have let go of it. Where the host's answers do not tell, where
     * it refuses the unbinding, or where the list was bound to a host document
     * that this document no longer holds (after SetData), its arrays are
     * freed and the list is left allocated, empty, for the host to read: one
     * small record per such case, never freed (@ref leaks).
     *
     * <b>A host exception here ends the process.</b> A destructor cannot
     * pass an exception on (it is noexcept, as every destructor is by
     * default). What a client observes: destroying a document never throws;
     * should any host code that the destruction runs throw, the base's
     * destructor included, the C++ runtime calls std::terminate, and no
     * handler of the caller's runs, not even for a document destroyed while
     * another exception passes. The host is taken not to throw there.
     */
    virtual ~VOKTParasolidDocument();
    /**
     * Makes this document a copy of other: other's base, member-wise, and a
     * copy of other's list in place of its own.
     *
     * Where the former list is bound to the host document that this document
     * holds, before the base's assignment or after it, and the host still
     * names it: when this document holds that host document afterwards, the
     * copy is bound in its place; when it leaves it, the former list is
     * unbound. The former list, with every array that DetachEntities kept,
     * is then freed where the host has let go of it, and otherwise left to
     * the host, emptied, as the destructor does. The copy is complete before
     * the former list goes, so assigning a document to itself keeps an equal
     * list, still bound. Pointers that GetParts handed out before are invalid
     * afterwards. This document holds no list afterwards when other holds
     * none or the copy cannot be allocated, and an empty one when the copy's
     * array of tags cannot be.
     *
     * @param other the document copied; unchanged.
     * @return this document.
     */
    VOKTParasolidDocument& operator=(const VOKTParasolidDocument& other);

    /**
     * Hands out the document's part tags, copied from the host's native data
     * while the document's own list is empty.
     *
     * With tags in the list, the host is not asked. With an empty list the
     * document asks the host for its native data (VOKTCDocument_GetNativeData)
     * and copies its tags when its type's name is exactly "ZEMBMILPart"
     * (case-sensitive, whole text), the host handed out a record, the record
     * holds a count above 0 and tags, and an array for them can be allocated.
     *
     * @param[out] partCount the list's count (0 when nothing was copied);
     *        written once the host system is reactivated; not written on
     *        #ResultInvalidObject, nor when a host call throws.
     * @param[out] partTags the list's tags (null when nothing was copied),
     *        written with partCount. They point into the document's own list:
     *        the caller must not change or free them. They stay readable until
     *        the document is destroyed or assigned to, also after
     *        DetachEntities, which keeps them allocated until then
     *        (@ref detached "what that costs").
     * @return #ResultSuccess when the list held tags. #ResultInvalidObject
     *         when IsValid() answered false (no host call follows) or the
     *         document holds no list; nothing is written then. After asking
     *         the host: its failure
     *         code from VOKTCDocument_GetNativeData, unchanged (its code for
     *         no native data, @ref host_codes "VOKTCDocument_NoNativeData",
     *         included); or its
     *         success code combined (&=) with #ResultSuccess when the tags
     *         were copied (a success; the stand-in host keeps its own code, a
     *         warning included) or with #ResultFailure when they were not (a
     *         failure, whose code the host picks). Test it with
     *         VOKTResult::IsSuccess().
     */
    VOKTPARASOLID_NODISCARD virtual VOKTResult GetParts(int& partCount, const int*& partTags);
    /**
     * Detaches the native data from the host document
     * (VOKTCDocument_DetachNativeData) and empties the document's list
     * whatever the host answered, so that the next GetParts asks the host
     * again.
     *
     * The emptied list's array is not freed: tags that GetParts handed out
     * stay readable until the document is destroyed or assigned to. Each
     * DetachEntities after a GetParts that copied tags so keeps one array
     * until then, and repeated rounds on one document grow its memory by one
     * array per round (@ref detached).
     *
     * @retval ResultInvalidObject IsValid() answered false; nothing else
     *         happens.
     * @return otherwise the code of VOKTCDocument_DetachNativeData, unchanged.
     */
    VOKTPARASOLID_NODISCARD virtual VOKTResult DetachEntities();
    /**
     * Fills visuData with the document's visualization data from the
     * Parasolid C layer.
     *
     * Checks no validity: without a native data handle (GetData() null) it
     * answers #ResultFailure and makes no host call but the deactivation
     * and reactivation. Otherwise it asks the C layer
     * (VOKTCParasolidDocumentVisuData_GetVisualizationData) for the data's
     * handle and, whatever the code, hands that handle to a host import result
     * (VOKTopVisuImportResult), which takes it over, and assigns the import
     * result's data to visuData. Nothing of it stays with the document.
     *
     * @param[out] visuData assigned after the C layer's call, whatever its
     *         code; untouched without a native data handle or when a host
     *         call before the assignment throws. It keeps its data after the
     *         call: it is the caller's value.
     * @retval ResultFailure the document has no native data handle.
     * @return otherwise the C layer's code, unchanged.
     */
    VOKTPARASOLID_NODISCARD virtual VOKTResult GetVisualizationData(VOKTopVisuData& visuData);

private:
    PartTagList* partList;
};

/**
 * @ingroup layers
 * One Parasolid layer: the owner of one layer object of the Parasolid C
 * layer.
 *
 * A layer holds nothing but that object's handle (it is exactly the size of a
 * pointer, with no virtual table); its id, name, colour, current flag and
 * entities live in the C layer. Each read or edit forwards to one C-layer
 * function on the handle, the null handle included (a name read also gives
 * the C layer's string back); its bool answer becomes #ResultSuccess or
 * #ResultFailure. Distinct layers may be used on distinct threads; one layer
 * from two threads needs the caller's lock (@ref threads).
 */
class VOKTPARASOLID_API VOKTParasolidLayer {
public:
    /**
     * A layer with a new, empty layer object from
     * VOKTopParasolidC_CreateLayerObject(); a null handle when the C layer
     * creates none.
     */
    VOKTParasolidLayer();
    /**
     * A layer with a new layer object holding these values, from
     * VOKTopParasolidC_CreateLayerObject(id, name, colorRGBA, current,
     * entityCount, entities); a null handle when the C layer creates none.
     *
     * The values go to the C layer unchanged and the layer keeps no pointer:
     * what the C layer reads of them, and what it does with null, is its own.
     *
     * @param id the layer's id.
     * @param name the layer's name, zero-terminated.
     * @param colorRGBA four values: red, green, blue, alpha.
     * @param current whether the layer is the current one.
     * @param entityCount the number of entity tags in entities.
     * @param entities entityCount entity tags.
     */
    VOKTParasolidLayer(int id, char* name, float* const colorRGBA, bool current, int entityCount, int* entities);
    /**
     * A separate copy of other's layer object, from
     * VOKTopParasolidC_CopyLayerData(destination, other's handle) with a null
     * destination; a null handle when the C layer copies nothing.
     *
     * @param other the layer copied; it keeps its own object.
     */
    VOKTParasolidLayer(const VOKTParasolidLayer& other);
    /**
     * Releases the layer object with VOKTopParasolidC_ReleaseLayerDataObject,
     * the null handle included (that release takes null and does nothing).
     * Should that release throw, the process ends (std::terminate): a
     * destructor cannot pass an exception on.
     */
    ~VOKTParasolidLayer();
    /**
     * Copies other's data into this layer's object with
     * VOKTopParasolidC_LayerOperatorEqual(this handle, other's handle); both
     * layers keep their handles, and a layer assigned to itself hands the C
     * layer one handle on both sides.
     *
     * @param other the layer whose data is copied; unchanged.
     * @return this layer.
     */
    VOKTParasolidLayer& operator=(const VOKTParasolidLayer& other);

    /**
     * Takes ownership of a layer object's handle, releasing the object held
     * before with VOKTopParasolidC_ReleaseLayerDataObject.
     *
     * Null and the handle already held change nothing and release nothing.
     * The new handle is held before the former object is released, so a
     * release that throws leaves the layer owning data.
     *
     * @param data a layer object of the C layer's; the giver never releases
     *        it afterwards.
     */
    void SetData(void* data);
    /**
     * Lends the held handle; no host call.
     *
     * @return the layer object's handle, null when the layer holds none. It
     *         stays the layer's: the caller must not release it.
     */
    void* GetData() const;

    /**
     * Adds an entity tag with VOKTopParasolidC_AddEntity(handle, entity).
     *
     * @param entity the tag added.
     * @retval ResultSuccess the C layer answered true.
     * @retval ResultFailure otherwise.
     */
    VOKTPARASOLID_NODISCARD VOKTResult AddEntity(int entity);
    /**
     * Points entities at the layer object's own entity tags, with
     * VOKTopParasolidC_GetEntities(handle, entities).
     *
     * @param[out] entities the caller's variable, written by the C layer
     *        itself (after a false answer it holds what the C layer left).
     *        After success it points at the C layer's own tags
     *        (GetNumberOfEntities counts them): no copy is made and the
     *        caller frees nothing. Valid until the layer object changes:
     *        AddEntity, SetEntities, an assignment to this layer or SetData
     *        invalidates it, and so does the layer's destruction; reads leave
     *        it valid (@ref entities).
     * @retval ResultSuccess the C layer answered true.
     * @retval ResultFailure otherwise.
     */
    VOKTPARASOLID_NODISCARD VOKTResult GetEntities(int*& entities) const;
    /**
     * Reads one entity tag with VOKTopParasolidC_GetEntityAt(handle, index,
     * entity).
     *
     * @param index passed on unchanged: its base and bounds are the C
     *        layer's (the stand-in host counts from 0 and answers false out of
     *        range).
     * @param[out] entity written by the C layer itself.
     * @retval ResultSuccess the C layer answered true.
     * @retval ResultFailure otherwise.
     */
    VOKTPARASOLID_NODISCARD VOKTResult GetEntityAt(int index, int& entity) const;
    /**
     * Reads the number of entity tags with
     * VOKTopParasolidC_GetNumberOfEntities(handle, entityCount).
     *
     * @param[out] entityCount written by the C layer itself.
     * @retval ResultSuccess the C layer answered true.
     * @retval ResultFailure otherwise.
     */
    VOKTPARASOLID_NODISCARD VOKTResult GetNumberOfEntities(int& entityCount) const;
    /**
     * Replaces the entity tags with VOKTopParasolidC_SetEntities(handle,
     * entityCount, entities).
     *
     * @param entityCount the number of tags in entities, unchanged.
     * @param entities the tags; read by the C layer, kept by the caller.
     * @retval ResultSuccess the C layer answered true.
     * @retval ResultFailure otherwise.
     */
    VOKTPARASOLID_NODISCARD VOKTResult SetEntities(int entityCount, int* entities);
    /**
     * Reads the colour with VOKTopParasolidC_GetLayerColorRGBA(handle,
     * colorRGBA).
     *
     * @param[out] colorRGBA the caller's four values, red, green, blue, alpha,
     *        written by the C layer itself.
     * @retval ResultSuccess the C layer answered true.
     * @retval ResultFailure otherwise.
     */
    VOKTPARASOLID_NODISCARD VOKTResult GetLayerColorRGBA(float* const colorRGBA) const;
    /**
     * Sets the colour with VOKTopParasolidC_SetLayerColorRGBA(handle,
     * colorRGBA).
     *
     * @param colorRGBA four values, red, green, blue, alpha; kept by the
     *        caller.
     * @retval ResultSuccess the C layer answered true.
     * @retval ResultFailure otherwise.
     */
    VOKTPARASOLID_NODISCARD VOKTResult SetLayerColorRGBA(float* const colorRGBA);
    /**
     * Reads the id with VOKTopParasolidC_GetLayerId(handle, id).
     *
     * @param[out] id written by the C layer itself.
     * @retval ResultSuccess the C layer answered true.
     * @retval ResultFailure otherwise.
     */
    VOKTPARASOLID_NODISCARD VOKTResult GetLayerId(int& id) const;
    /**
     * Sets the id with VOKTopParasolidC_SetLayerId(handle, id).
     *
     * @param id the new id, unchanged.
     * @retval ResultSuccess the C layer answered true.
     * @retval ResultFailure otherwise.
     */
    VOKTPARASOLID_NODISCARD VOKTResult SetLayerId(int id);
    /**
     * Hands out the name, in char units, as a new array of the caller's.
     *
     * Calls VOKTopParasolidC_GetLayerName(handle, text) with a text pointer of
     * its own and, after true with a string, copies it and gives the C layer's
     * string back once with VOKTopParasolidC_ReleaseCharData.
     *
     * @param[out] name on success a new array holding the name and its
     *        terminator, the caller's to delete[] (on Windows, which clients
     *        may: @ref windows); it does not depend on the layer. On failure
     *        left as it was (and not freed).
     * @retval ResultSuccess the name was handed out.
     * @retval ResultFailure the C layer answered false or handed out no
     *         string (nothing is released), or the copy could not be
     *         allocated (the C layer's string is still released).
     */
    VOKTPARASOLID_NODISCARD VOKTResult GetLayerName(char*& name) const;
    /**
     * Hands out the name, in 16-bit units, as a new array of the caller's:
     * as GetLayerName(char*&), with the 16-bit overloads of
     * VOKTopParasolidC_GetLayerName and VOKTopParasolidC_ReleaseCharData.
     * Units cross unchanged, those above 0x7F and surrogate pairs included.
     *
     * @param[out] name on success a new array of the caller's (delete[]); on
     *        failure left as it was.
     * @retval ResultSuccess the name was handed out.
     * @retval ResultFailure no string, or no memory for the copy.
     */
    VOKTPARASOLID_NODISCARD VOKTResult GetLayerName(unsigned short*& name) const;
    /**
     * Sets the name with VOKTopParasolidC_SetLayerName(handle, name).
     *
     * @param name zero-terminated char units; read by the C layer during the
     *        call, kept by the caller.
     * @retval ResultSuccess the C layer answered true.
     * @retval ResultFailure otherwise.
     */
    VOKTPARASOLID_NODISCARD VOKTResult SetLayerName(const char* name);
    /**
     * Sets the name with the 16-bit VOKTopParasolidC_SetLayerName(handle,
     * name).
     *
     * @param name zero-terminated 16-bit units, passed unit for unit; kept by
     *        the caller.
     * @retval ResultSuccess the C layer answered true.
     * @retval ResultFailure otherwise.
     */
    VOKTPARASOLID_NODISCARD VOKTResult SetLayerName(const unsigned short* name);
    /**
     * Reads the current flag with VOKTopParasolidC_IsCurrentLayer(handle,
     * current).
     *
     * @param[out] current written by the C layer itself.
     * @retval ResultSuccess the C layer answered true.
     * @retval ResultFailure otherwise.
     */
    VOKTPARASOLID_NODISCARD VOKTResult IsCurrent(bool& current) const;
    /**
     * Sets the current flag with VOKTopParasolidC_SetCurrent(handle,
     * current).
     *
     * @param current the new flag.
     * @retval ResultSuccess the C layer answered true.
     * @retval ResultFailure otherwise.
     */
    VOKTPARASOLID_NODISCARD VOKTResult SetCurrent(bool current);

private:
    void Init();
    void Init(int id, char* name, float* const colorRGBA, bool current, int entityCount, int* entities);
    void CopyLayerData(const VOKTParasolidLayer& other);

    void* data;
};

/**
 * @ingroup filters
 * The kind of a layer filter, carried to and from the C layer as a 32-bit
 * integer and never tested here: values beyond the named ones pass unchanged,
 * and what each kind selects is the C layer's.
 */
enum VOKTParasolidLayerFilterType {
    /** The lowest value; with #VOKTParasolidLayerFilterType_Max it makes every
        32-bit int a value of the type (a signed underlying type). */
    VOKTParasolidLayerFilterType_Min = -0x7FFFFFFF - 1,
    /** Kind 0, also what GetLayerFilterType gives when the C layer wrote
        nothing. */
    VOKTParasolidLayerFilterType_Unknown = 0,
    /** Kind 1, named Layers. */
    VOKTParasolidLayerFilterType_Layers = 1,
    /** Kind 2, named All. */
    VOKTParasolidLayerFilterType_All = 2,
    /** Kind 3, named Visible. */
    VOKTParasolidLayerFilterType_Visible = 3,
    /** The highest value; see #VOKTParasolidLayerFilterType_Min. */
    VOKTParasolidLayerFilterType_Max = 0x7FFFFFFF
};

/**
 * @ingroup filters
 * One Parasolid layer filter: the owner of one layer filter object of the
 * Parasolid C layer.
 *
 * As a layer, a filter holds nothing but that object's handle. Each read or
 * edit forwards to one C-layer function on the handle, the null handle
 * included. Layers go
 * in as the caller's VOKTParasolidLayer objects, read through their GetData
 * during the call and kept by the caller; a layer comes out (GetLayerAt) as a
 * new VOKTParasolidLayer of the caller's. Distinct filters may be used on
 * distinct threads; one filter from two threads, or a layer edited on one
 * thread while another hands it to the filter, needs the caller's lock
 * (@ref threads).
 */
class VOKTPARASOLID_API VOKTParasolidLayerFilter {
public:
    /**
     * A filter with a new, empty filter object from
     * VOKTopParasolidC_CreateLayerFilterObject(); a null handle when the C
     * layer creates none.
     */
    VOKTParasolidLayerFilter();
    /**
     * A filter with a new filter object holding these values and layers,
     * from VOKTopParasolidC_CreateLayerFilterObject.
     *
     * The layers' objects reach the C layer in a temporary handle array
     * (VOKTParasolidC_CreateLayerObjectArray), which is released
     * (VOKTopParasolidC_ReleaseLayerObjectArray) before the constructor
     * returns, also when no filter object was created. For layerCount <= 0 no
     * layer is read (layers may be null). For a positive layerCount, no
     * filter object is made when the C layer makes no array, layers is null
     * or a null is among its first layerCount entries. In every such case,
     * and when the C layer creates none, the filter holds a null handle. When
     * the array's release throws, the new filter object is released while the
     * exception passes.
     *
     * @param name the filter's name, zero-terminated; read by the C layer
     *        during the call.
     * @param current whether the filter is the current one.
     * @param type the filter's kind, passed as an int.
     * @param layerCount the number of layers in layers.
     * @param layers layerCount layers, read through GetData during the call;
     *        they stay the caller's and may go afterwards.
     */
    VOKTParasolidLayerFilter(const char* name, bool current, VOKTParasolidLayerFilterType type, int layerCount,
                             VOKTParasolidLayer** layers);
    /**
     * A separate copy of other's filter object, from
     * VOKTopParasolidC_CopyLayerFilterData(destination, other's handle) with a
     * null destination; a null handle when the C layer copies nothing.
     *
     * @param other the filter copied; it keeps its own object.
     */
    VOKTParasolidLayerFilter(const VOKTParasolidLayerFilter& other);
    /**
     * Releases the filter object with
     * VOKTopParasolidC_ReleaseLayerFilterObject; a filter without one makes
     * no call (that release does not take null). Should that release throw,
     * the process ends (std::terminate): a destructor cannot pass an
     * exception on.
     */
    ~VOKTParasolidLayerFilter();
    /**
     * Copies other's data into this filter's object with
     * VOKTopParasolidC_LayerFilterOperatorEqual(this handle, other's handle);
     * both filters keep their handles.
     *
     * @param other the filter whose data is copied; unchanged.
     * @return this filter.
     */
    VOKTParasolidLayerFilter& operator=(const VOKTParasolidLayerFilter& other);

    /**
     * Takes ownership of a filter object's handle, releasing the object held
     * before with VOKTopParasolidC_ReleaseLayerFilterObject.
     *
     * Null and the handle already held change nothing and release nothing.
     * The new handle is held before the former object is released.
     *
     * @param data a filter object of the C layer's; the giver never releases
     *        it afterwards.
     */
    void SetData(void* data);
    /**
     * Lends the held handle; no host call.
     *
     * @return the filter object's handle, null when the filter holds none. It
     *         stays the filter's.
     */
    void* GetData() const;

    /**
     * Adds a layer with VOKTopParasolidC_AddLayer(handle, layer's handle).
     *
     * @param layer read through GetData; it stays the caller's and may go
     *        afterwards.
     * @retval ResultSuccess the C layer answered true.
     * @retval ResultFailure layer is null (the C layer is not called), or the
     *         C layer answered false.
     */
    VOKTPARASOLID_NODISCARD VOKTResult AddLayer(VOKTParasolidLayer* layer);
    /**
     * Hands out one of the filter's layers as a new VOKTParasolidLayer.
     *
     * The C layer hands out a layer object (VOKTopParasolidC_GetLayerAt),
     * which the new layer then owns. The new layer is made as by its default
     * constructor, so the C layer creates one more layer object for it and
     * releases it again when the handed-out one takes its place; when the C
     * layer answered true without an object, the new layer keeps that fresh
     * one. When the new layer cannot be allocated, or its constructor throws,
     * the handed-out object is released
     * (VOKTopParasolidC_ReleaseLayerDataObject): nothing is left alive.
     *
     * @param index passed on unchanged: its base and bounds are the C
     *        layer's (the stand-in host counts from 0 and answers false out of
     *        range).
     * @param[out] layer on success a new layer, the caller's to delete (which
     *        releases its layer object), written once the new layer holds the
     *        handed-out object; it holds an object of its own, apart from the
     *        filter's. On failure, and when a host call throws, left as it
     *        was.
     * @retval ResultSuccess the layer was handed out.
     * @retval ResultFailure the C layer answered false, or no memory for the
     *         new layer.
     */
    VOKTPARASOLID_NODISCARD VOKTResult GetLayerAt(int index, VOKTParasolidLayer*& layer) const;
    /**
     * Reads the number of layers with VOKTopParasolidC_GetNumLayers(handle,
     * layerCount).
     *
     * @param[out] layerCount written by the C layer itself.
     * @retval ResultSuccess the C layer answered true.
     * @retval ResultFailure otherwise.
     */
    VOKTPARASOLID_NODISCARD VOKTResult GetNumLayers(int& layerCount) const;
    /**
     * Replaces the filter's layers with VOKTopParasolidC_SetLayers(handle,
     * layerCount, array).
     *
     * The layers' objects reach the C layer in a temporary handle array, made
     * and released as by the constructor from values, whatever the answer.
     * For a positive layerCount, the C layer's SetLayers is not called when
     * it makes no array, layers is null or a null is among its first
     * layerCount entries.
     *
     * @param layerCount the number of layers in layers, unchanged.
     * @param layers layerCount layers, read through GetData during the call;
     *        not read when layerCount <= 0. They stay the caller's.
     * @retval ResultSuccess the C layer answered true.
     * @retval ResultFailure the C layer answered false, or the layers could
     *         not be handed on (no array, no layers, a null layer).
     */
    VOKTPARASOLID_NODISCARD VOKTResult SetLayers(int layerCount, VOKTParasolidLayer** layers);
    /**
     * Hands out the filter's name, in char units, as a new array of the
     * caller's: as VOKTParasolidLayer::GetLayerName(char*&), with
     * VOKTopParasolidC_GetLayerFilterName and
     * VOKTopParasolidC_ReleaseCharData.
     *
     * @param[out] name on success a new array, the caller's to delete[]; on
     *        failure left as it was.
     * @retval ResultSuccess the name was handed out.
     * @retval ResultFailure the C layer answered false or handed out no
     *         string, or no memory for the copy (the C layer's string is
     *         still released).
     */
    VOKTPARASOLID_NODISCARD VOKTResult GetLayerFilterName(char*& name) const;
    /**
     * Hands out the filter's name, in 16-bit units, as a new array of the
     * caller's, with the 16-bit overloads of
     * VOKTopParasolidC_GetLayerFilterName and
     * VOKTopParasolidC_ReleaseCharData.
     *
     * @param[out] name on success a new array of the caller's (delete[]); on
     *        failure left as it was.
     * @retval ResultSuccess the name was handed out.
     * @retval ResultFailure no string, or no memory for the copy.
     */
    VOKTPARASOLID_NODISCARD VOKTResult GetLayerFilterName(unsigned short*& name) const;
    /**
     * Sets the filter's name with VOKTopParasolidC_SetLayerFilterName(handle,
     * name).
     *
     * @param name zero-terminated char units; kept by the caller.
     * @retval ResultSuccess the C layer answered true.
     * @retval ResultFailure otherwise.
     */
    VOKTPARASOLID_NODISCARD VOKTResult SetLayerFilterName(const char* name);
    /**
     * Sets the filter's name with the 16-bit
     * VOKTopParasolidC_SetLayerFilterName(handle, name).
     *
     * @param name zero-terminated 16-bit units; kept by the caller.
     * @retval ResultSuccess the C layer answered true.
     * @retval ResultFailure otherwise.
     */
    VOKTPARASOLID_NODISCARD VOKTResult SetLayerFilterName(const unsigned short* name);
    /**
     * Reads the filter's kind with VOKTopParasolidC_GetLayerFilterType(handle,
     * value) into an int of its own that starts at 0.
     *
     * @param[out] type always written from that int, after a false answer
     *        too: 0 (#VOKTParasolidLayerFilterType_Unknown) when the C layer
     *        wrote nothing.
     * @retval ResultSuccess the C layer answered true.
     * @retval ResultFailure otherwise.
     */
    VOKTPARASOLID_NODISCARD VOKTResult GetLayerFilterType(VOKTParasolidLayerFilterType& type) const;
    /**
     * Sets the filter's kind with VOKTopParasolidC_SetLayerFilterType(handle,
     * type as an int).
     *
     * @param type any 32-bit value, passed unchanged.
     * @retval ResultSuccess the C layer answered true.
     * @retval ResultFailure otherwise.
     */
    VOKTPARASOLID_NODISCARD VOKTResult SetLayerFilterType(VOKTParasolidLayerFilterType type);
    /**
     * Reads whether the filter is the ALL layer filter, with
     * VOKTopParasolidC_IsALLLayerFilter(handle, all).
     *
     * @param[out] all written by the C layer itself.
     * @retval ResultSuccess the C layer answered true.
     * @retval ResultFailure otherwise.
     */
    VOKTPARASOLID_NODISCARD VOKTResult IsALLLayerFilter(bool& all) const;
    /**
     * Reads the filter's current flag with VOKTopParasolidC_IsCurrent(handle,
     * current) (the layer's flag is VOKTopParasolidC_IsCurrentLayer).
     *
     * @param[out] current written by the C layer itself.
     * @retval ResultSuccess the C layer answered true.
     * @retval ResultFailure otherwise.
     */
    VOKTPARASOLID_NODISCARD VOKTResult IsCurrent(bool& current) const;
    /**
     * Sets the filter's current flag with
     * VOKTopParasolidC_LayerFilterSetCurrent(handle, current).
     *
     * @param current the new flag.
     * @retval ResultSuccess the C layer answered true.
     * @retval ResultFailure otherwise.
     */
    VOKTPARASOLID_NODISCARD VOKTResult SetCurrent(bool current);

private:
    void Init();
    void Init(const char* name, bool current, VOKTParasolidLayerFilterType type, int layerCount,
              VOKTParasolidLayer** layers);
    void CopyLayerFilterData(const VOKTParasolidLayerFilter& other);

    void* data;
};

/**
 * @ingroup lists
 * Reads the global layer list of the Parasolid C layer as new layers of the
 * caller's.
 *
 * The C layer hands out the list (VOKTopParasolidC_GetParasolidLayers): a
 * count and an array of layer objects, each of which becomes the caller's.
 * Each new layer owns one of them: it is made as by its default constructor
 * (a fresh layer object, released again when the handed-out one takes its
 * place), and a null entry of the C layer's leaves it that fresh object. The
 * C layer's array stays the C layer's. Every handed-out object that no layer
 * takes is released (VOKTopParasolidC_ReleaseLayerDataObject): all of them
 * when the pointer array cannot be allocated, one where its layer cannot be.
 *
 * When a layer's constructor throws, *layers already holds the array: the
 * layers made so far are in it, the entries after them are null, and the
 * caller frees them as after success; the objects not yet taken are released.
 *
 * @param[out] layerCount handed to the C layer itself: it holds what the C
 *        layer wrote, whatever the answer.
 * @param[out] layers on true with a count above 0, a new array (delete[]) of
 *        *layerCount new layers (delete each; an entry is null where its
 *        layer could not be allocated; on Windows, which clients may free
 *        them: @ref windows). Not touched when the answer is false
 *        or the list is empty (count 0 or less, or no array from the C layer).
 * @retval true the C layer answered true (the list may be empty, and an
 *         entry null).
 * @retval false layerCount or layers is null (nothing is called), the C
 *         layer answered false, or the pointer array could not be allocated.
 */
VOKTPARASOLID_NODISCARD VOKTPARASOLID_API bool VOKTPARASOLID_CDECL api_get_parasolid_layers(int* const layerCount, VOKTParasolidLayer*** const layers);
/**
 * @ingroup lists
 * Replaces the global layer list of the Parasolid C layer with the objects
 * of the caller's layers.
 *
 * The layers' objects reach the C layer
 * (VOKTopParasolidC_SetParasolidLayer) in a temporary handle array
 * (VOKTParasolidC_CreateLayerObjectArray), which is released
 * (VOKTopParasolidC_ReleaseLayerObjectArray) before the call returns,
 * whatever the answer; the library keeps no handle of the caller's layers.
 * What a count of 0 means is the C
 * layer's (the stand-in host empties the list); it still needs a non-null
 * layers.
 *
 * @param layerCount the number of layers in layers, passed on unchanged.
 * @param layers the caller's array of layerCount layers, read through
 *        GetData during the call; neither the variable, the array nor the
 *        layers change, and they stay the caller's.
 * @retval true the C layer's SetParasolidLayer answered true.
 * @retval false the C layer made no array (nothing else is called), layers
 *         is null or holds a null among its first layerCount entries (the
 *         array is released and the list not touched), or SetParasolidLayer
 *         answered false.
 */
VOKTPARASOLID_NODISCARD VOKTPARASOLID_API bool VOKTPARASOLID_CDECL api_set_parasolid_layers(int layerCount, VOKTParasolidLayer**& layers);
/**
 * @ingroup lists
 * Reads the global layer filter list of the Parasolid C layer as new layer
 * filters of the caller's: as api_get_parasolid_layers, with
 * VOKTopParasolidC_GetParasolidLayerFilters, VOKTParasolidLayerFilter and
 * VOKTopParasolidC_ReleaseLayerFilterObject.
 *
 * @param[out] layerFilterCount handed to the C layer itself: it holds what
 *        the C layer wrote, whatever the answer.
 * @param[out] layerFilters on true with a count above 0, a new array
 *        (delete[]) of *layerFilterCount new filters (delete each; an entry
 *        is null where its filter could not be allocated). Not touched when
 *        the answer is false or the list is empty.
 * @retval true the C layer answered true (the list may be empty, and an
 *         entry null).
 * @retval false a null argument (nothing is called), the C layer answered
 *         false, or the pointer array could not be allocated.
 */
VOKTPARASOLID_NODISCARD VOKTPARASOLID_API bool VOKTPARASOLID_CDECL api_get_parasolid_layerfilters(int* const layerFilterCount,
                                                      VOKTParasolidLayerFilter*** const layerFilters);
/**
 * @ingroup lists
 * Replaces the global layer filter list of the Parasolid C layer with the
 * objects of the caller's filters: as api_set_parasolid_layers, with
 * VOKTopParasolidC_CreateLayerFilterObjectArray,
 * VOKTopParasolidC_SetParasolidLayerFilters and
 * VOKTopParasolidC_ReleaseLayerFilterObjectArray.
 *
 * @param layerFilterCount the number of filters in layerFilters, unchanged.
 * @param layerFilters the caller's array of layerFilterCount filters, read
 *        through GetData during the call; nothing of it changes.
 * @retval true the C layer's SetParasolidLayerFilters answered true.
 * @retval false no array from the C layer, layerFilters null or holding a
 *         null entry, or SetParasolidLayerFilters answered false.
 */
VOKTPARASOLID_NODISCARD VOKTPARASOLID_API bool VOKTPARASOLID_CDECL api_set_parasolid_layerfilters(int layerFilterCount,
                                                      VOKTParasolidLayerFilter**& layerFilters);

/**
 * @ingroup windows
 * The marker export, under this exact name with C linkage; makes no host
 * call.
 *
 * @return 1, on every call.
 */
extern "C" VOKTPARASOLID_API int VOKTPARASOLID_CDECL GRUMVELD_TUXO2_INTERNAL_VOKTParasolid();

#endif

// Control interface of the stand-in host libraries, for tests and the sample
// client only; the library itself never includes it.
//
// The four stand-ins (VOKTMerix, VOKTMerixC, VOKTop, VOKTopParasolidC) share
// one world kept by this library:
// - a journal of host calls in order, with the arguments that matter;
// - scripted faults, armed per function or per journal position;
// - accounting of every live object that the host handed out, and a list of
//   errors: a release of an unknown or already released handle, a string
//   released with the wrong width, a token reactivated twice.
//
// A fixture calls Reset() first and, at its end, expects Live() to be all
// zero and Errors() to be empty.
//
// The host calls' names as the journal records them, and the codes the host
// answers of its own, are constants in VOKTHostCalls.h.
#ifndef VOKTSTANDIN_H
#define VOKTSTANDIN_H

#include <cstddef>
#include <cstdint>
#include <exception>
#include <ostream>
#include <string>
#include <vector>

#include "VOKTHostCalls.h"

#if defined(_WIN32)
#  if defined(VOKTSTANDIN_BUILD)
#    define VOKTSTANDIN_API __declspec(dllexport)
#  else
#    define VOKTSTANDIN_API __declspec(dllimport)
#  endif
#else
#  define VOKTSTANDIN_API __attribute__((visibility("default")))
#endif

class VOKTopVisuData;

namespace standin {

// One host call. name is one of the names in VOKTHostCalls.h.
// words holds handles, pointers and integers as the call received them
// (the handle first); texts holds the strings it received, in order.
inline std::ostream& operator<<(std::ostream& out, CallName name) { return out << name.text(); }

struct Call {
    CallName name;
    std::vector<std::uintptr_t> words;
    std::vector<std::string> texts;
};

// Every journaled call takes the next journal position, 0-based since the
// last Reset or ClearJournal. Not journaled: VOKTResult, VOKTObject::GetData,
// VOKTopObject::GetImpl, VOKTopVisuData's default and copy constructors and
// GetPayload. A call that hands something out (a token) adds it to the end of
// its words.
VOKTSTANDIN_API std::vector<Call> Journal();
VOKTSTANDIN_API std::vector<CallName> JournalNames();
VOKTSTANDIN_API std::size_t CallCount(CallName name);
VOKTSTANDIN_API std::vector<Call> CallsOf(CallName name);
VOKTSTANDIN_API void ClearJournal();

enum class FaultKind {
    // bool functions answer false, long functions answer Fault::code; the
    // call does no work, and writes Fault::garbage into its out-parameters
    // when writeOut is set.
    Fail,
    // Creates and copies answer null (a copy leaves null in its destination);
    // name getters, GetLayerAt, list getters and GetNativeData answer success
    // but hand out nothing (null string, handle, array or record); the visu
    // getter answers success with a null handle; array makers leave null.
    // With writeOut (Fault::NullRecord), GetNativeData writes a null record
    // and, as its type, the native data type that the host document was made
    // with ("ZEMBMILPart" for the library's documents).
    Null,
    // The list getters put a null handle at position Fault::index.
    NullEntry,
    // Copy functions copy into a non-null destination in place and leave the
    // variable as it was.
    CopyInPlace,
    // long functions do their work and answer Fault::code; IsValid answers
    // code != 0.
    Code,
    // The call throws HostException(Fault::code) before doing any work.
    Throw,
    // The list getters answer true with Fault::code as the count and an array
    // of the C layer's own that holds no new object.
    Count,
    // The list setters do their work, then take the array they were given
    // (releasing it themselves) and leave in the variable a new array of the
    // same kind when Fault::code is non-zero, or null.
    SwapArray
};

struct Fault {
    FaultKind kind;
    long code;
    bool writeOut;
    std::uintptr_t garbage;
    int index;

    static Fault Fail(long code = standin::code::UnknownDocument) {
        Fault f = {FaultKind::Fail, code, false, 0, 0};
        return f;
    }
    static Fault FailWriting(std::uintptr_t garbage, long code = standin::code::UnknownDocument) {
        Fault f = {FaultKind::Fail, code, true, garbage, 0};
        return f;
    }
    static Fault Null() { Fault f = {FaultKind::Null, 0, false, 0, 0}; return f; }
    static Fault NullRecord() { Fault f = {FaultKind::Null, 0, true, 0, 0}; return f; }
    static Fault NullEntry(int index) { Fault f = {FaultKind::NullEntry, 0, false, 0, index}; return f; }
    static Fault CopyInPlace() { Fault f = {FaultKind::CopyInPlace, 0, false, 0, 0}; return f; }
    static Fault Code(long code) { Fault f = {FaultKind::Code, code, false, 0, 0}; return f; }
    static Fault Throw(long id = 1) { Fault f = {FaultKind::Throw, id, false, 0, 0}; return f; }
    static Fault Count(long count) { Fault f = {FaultKind::Count, count, false, 0, 0}; return f; }
    static Fault SwapArray(bool newArray) { Fault f = {FaultKind::SwapArray, newArray ? 1 : 0, false, 0, 0}; return f; }
};

// Which fault a call gets: one injected at its journal position, else a
// ScriptFault whose occurrence has come, else a ScriptAlways of its name.
// Every pending ScriptFault of a name counts each call of it, also a call that
// an injected fault takes; when two come due at one call the one scripted last
// wins. Destructors never throw: a Throw fault that reaches them is dropped
// without firing. VOKTZarnSystem_Reactivate and the C layer's releases (of
// objects, handle arrays and strings), which the library makes as ordinary
// calls on its normal path, do their work and then throw it when no
// exception is passing, and drop it while one is. In fast mode nothing is
// armed.
//
// Example: the second deactivation throws HostException(7).
//   standin::ScriptFault(standin::call::VOKTZarnSystem_Deactivate, standin::Fault::Throw(7), 2);
//
// Arms f for the occurrence-th next call (1: the next one) of the function
// named as in the journal.
VOKTSTANDIN_API void ScriptFault(CallName name, const Fault& f, int occurrence = 1);
// Arms f for every call of name until Reset or ClearScripts.
VOKTSTANDIN_API void ScriptAlways(CallName name, const Fault& f);
// Arms f for the call that takes journal position index (0-based since the
// last Reset or ClearJournal), whatever function it is.
VOKTSTANDIN_API void InjectAtCall(std::size_t index, const Fault& f);
VOKTSTANDIN_API void ClearScripts();
// How many armed faults have fired since Reset.
VOKTSTANDIN_API std::size_t FaultsFired();

// What a Throw fault throws. Its constructor notes its address, so a test can
// tell that the object it caught is the very one that was thrown; the copy
// constructor does not, so a copy shows as another address. Exported whole, so
// that a throw in a stand-in library is caught by type in the test program.
class VOKTSTANDIN_API HostException : public std::exception {
public:
    explicit HostException(long id);
    HostException(const HostException& other);
    virtual ~HostException() throw();
    virtual const char* what() const throw();
    long id() const;

private:
    long id_;
};
// Since Reset: the last HostException constructed, and how many were.
VOKTSTANDIN_API const void* LastThrownAddress();
VOKTSTANDIN_API std::size_t ThrowCount();

// Objects handed out by the host and not yet released.
struct Live {
    int layers;        // layer objects
    int filters;       // layer filter objects
    int layerArrays;   // arrays from VOKTParasolidC_CreateLayerObjectArray
    int filterArrays;  // arrays from VOKTopParasolidC_CreateLayerFilterObjectArray
    int strings;       // names handed out, both widths
    int tokens;        // deactivation tokens not yet reactivated
    int visuHandles;   // visualization handles not yet taken by an import result
    int visuPayloads;  // visualization payloads held by VOKTopVisuData values
    int values;        // VOKTValue objects alive
    int importResults; // VOKTopVisuImportResult objects alive
    int total() const {
        return layers + filters + layerArrays + filterArrays + strings + tokens + visuHandles + visuPayloads + values +
               importResults;
    }
};
VOKTSTANDIN_API Live LiveObjects();
// "nothing", or each live object's kind and address.
VOKTSTANDIN_API std::string DescribeLive();
// Each names the releasing function, the kind it released as, the address and
// why: "unknown", "released already" or "live as a <kind>, not a <kind>"; or
// "null released" for a release that takes no null (a layer filter object,
// a handle array, a string).
VOKTSTANDIN_API std::vector<std::string> Errors();

VOKTSTANDIN_API bool IsLiveLayer(void* handle);
VOKTSTANDIN_API bool IsLiveFilter(void* handle);

// Forgets the journal, the scripts, the errors and the fault and throw
// counts, frees every object still alive that the host made (without
// reporting it), empties the global lists and forgets host documents, their
// bound host records and visualization payloads. Objects of the caller's
// (VOKTValue, VOKTopVisuImportResult, VOKTopVisuData) are only forgotten; one
// destroyed after Reset reports its release as unknown.
VOKTSTANDIN_API void Reset();

// Fast mode: no journal, no accounting, no scripts; handles lead straight to
// their objects, unchecked. For benchmarks. Off after load; Reset leaves it.
VOKTSTANDIN_API void SetFastMode(bool on);

// Documents, as the framework would fill them. document is a native data
// handle (VOKTObject::GetData of a host document). Each VOKTDocument
// constructor makes one host document record, numbered 1, 2, ... since
// Reset; it lives until Reset, so copies of a VOKTDocument share it. An
// unknown handle is recorded as an error by BindNativeData and
// SetVisualizationText and reads as nothing bound.
//
// Binds a record of the host's own making, laid out as a signed 32-bit count
// followed by a pointer to count tags, under typeText. tags is copied; a
// non-null tags with a count of 0 or less gives the record a non-null tag
// pointer to no tags, a null one a null pointer.
// Replaces (and frees, if the host made it) a former binding and clears
// detached. VOKTCDocument_SetNativeData binds the caller's record instead,
// which the host never frees; VOKTCDocument_DetachNativeData unbinds and marks
// the document detached.
VOKTSTANDIN_API void BindNativeData(void* document, int count, const int* tags, const char* typeText);
// The record and type text bound to the document now (by the host or by
// VOKTCDocument_SetNativeData); null and "" when none is bound.
VOKTSTANDIN_API void* BoundRecord(void* document);
VOKTSTANDIN_API std::string BoundType(void* document);
// The host's own tag array of a record bound with BindNativeData.
VOKTSTANDIN_API const int* BoundHostTags(void* document);
// The records of the caller's (bound by VOKTCDocument_SetNativeData) that
// host documents hold now, each once, in no particular order. Reset forgets
// them without freeing them.
VOKTSTANDIN_API std::vector<void*> CallerRecords();
VOKTSTANDIN_API bool IsDetached(void* document);
VOKTSTANDIN_API std::string DocumentFilePath(void* document);
// Number of host documents created since Reset.
VOKTSTANDIN_API int DocumentCount();

// Visualization: the text that the visu getter hands out for a document
// (default: "visualization of document N").
VOKTSTANDIN_API void SetVisualizationText(void* document, const char* text);
// The text carried by a VOKTopVisuData; "" when it is empty.
VOKTSTANDIN_API std::string VisuText(const VOKTopVisuData& data);

// The same reads in the form of the Microsoft-ABI control header, which has
// no standard library, so that one client source (the sample client) builds
// on every target: a text comes back into the caller's buffer of size
// characters, cut to fit and terminated; a list is read by count and index,
// and an index past its end reads as "" or 0.
inline void CopyText(const std::string& from, char* text, int size) {
    if (!text || size <= 0) return;
    std::size_t n = from.size() < static_cast<std::size_t>(size - 1) ? from.size() : static_cast<std::size_t>(size - 1);
    from.copy(text, n);
    text[n] = 0;
}
inline std::size_t JournalSize() { return Journal().size(); }
inline void JournalName(std::size_t index, char* text, int size) {
    std::vector<CallName> names = JournalNames();
    CopyText(index < names.size() ? names[index].text() : "", text, size);
}
inline std::uintptr_t JournalWord(std::size_t index, std::size_t word) {
    std::vector<Call> journal = Journal();
    return index < journal.size() && word < journal[index].words.size() ? journal[index].words[word] : 0;
}
inline void DescribeLive(char* text, int size) { CopyText(DescribeLive(), text, size); }
inline int ErrorCount() { return static_cast<int>(Errors().size()); }
inline void Error(int index, char* text, int size) {
    std::vector<std::string> errors = Errors();
    CopyText(index >= 0 && static_cast<std::size_t>(index) < errors.size() ? errors[index] : std::string(), text, size);
}
inline void BoundType(void* document, char* text, int size) { CopyText(BoundType(document), text, size); }
inline void DocumentFilePath(void* document, char* text, int size) { CopyText(DocumentFilePath(document), text, size); }
inline void VisuText(const VOKTopVisuData& data, char* text, int size) { CopyText(VisuText(data), text, size); }

}  // namespace standin

#endif

// What the stand-in host libraries share, for their own implementation only:
// the journal entry and fault of each call, live-object accounting, and the
// registries of host documents and visualization payloads. Tests use
// VOKTStandin.h instead.
#ifndef VOKTSTANDIN_WORLD_H
#define VOKTSTANDIN_WORLD_H

#include <cstdint>
#include <initializer_list>
#include <string>

#include "VOKTStandin.h"

namespace standin {
namespace world {

// The fault armed for one call, if any.
struct Armed {
    bool armed;
    Fault fault;
    bool is(FaultKind kind) const { return armed && fault.kind == kind; }
};

// Journals the call (unless in fast mode) and answers the fault armed for it.
// A Throw fault is thrown from here, before the call does any work; callers
// that must not throw (releases, destructors) use EnterNoThrow, which ignores
// Throw faults.
VOKTSTANDIN_API Armed Enter(CallName name, std::initializer_list<std::uintptr_t> words = {},
                            std::initializer_list<std::string> texts = {});
VOKTSTANDIN_API Armed EnterNoThrow(CallName name, std::initializer_list<std::uintptr_t> words = {},
                                   std::initializer_list<std::string> texts = {});
// For what the library releases as an ordinary call on its normal path (an
// array release, a string release, Reactivate): the release does its work,
// then FinishRelease throws its Throw fault. The fault fires only when no
// exception is passing; while one is (the call then comes from a destructor
// during unwinding, where a throw would end the process) it is dropped.
VOKTSTANDIN_API Armed EnterRelease(CallName name, std::initializer_list<std::uintptr_t> words = {},
                                   std::initializer_list<std::string> texts = {});
VOKTSTANDIN_API void FinishRelease(const Armed& armed);
// A release that takes no null records an error for one.
VOKTSTANDIN_API void RecordNullRelease(CallName where);

// Makes address the last thrown host exception without counting another throw:
// a bridge to another ABI throws its own object for the one it caught.
VOKTSTANDIN_API void NoteThrown(const void* address);

// Appends a word to the journal entry of the call in progress, for what the
// call handed out (a token, a handle) so that tests can follow it.
VOKTSTANDIN_API void NoteResult(std::uintptr_t word);

template <class T>
inline std::uintptr_t W(T* p) {
    return reinterpret_cast<std::uintptr_t>(p);
}
inline std::uintptr_t W(long long v) { return static_cast<std::uintptr_t>(v); }
inline std::uintptr_t W(int v) { return static_cast<std::uintptr_t>(static_cast<long long>(v)); }
inline std::uintptr_t W(long v) { return static_cast<std::uintptr_t>(static_cast<long long>(v)); }
inline std::uintptr_t W(bool v) { return v ? 1u : 0u; }
inline std::string T(const char* s) { return s ? std::string(s) : std::string("(null)"); }
// 16-bit text in the journal: each unit as \uXXXX above 0x7F, plain below.
VOKTSTANDIN_API std::string T(const unsigned short* s);

enum class Kind { Layer, Filter, LayerArray, FilterArray, String8, String16, Token, VisuHandle, VisuPayload, Value, ImportResult };

// Accounting of live objects by kind. Untrack answers false, and records an
// error naming where, when p is not live as that kind (unknown, released
// already, or of another kind).
VOKTSTANDIN_API void Track(Kind kind, const void* p);
VOKTSTANDIN_API bool Untrack(Kind kind, const void* p, CallName where);
VOKTSTANDIN_API bool IsTracked(Kind kind, const void* p);
VOKTSTANDIN_API void RecordError(const std::string& text);
VOKTSTANDIN_API bool FastMode();

// Each stand-in library registers, at load, how to free what it still holds
// when the world is reset.
VOKTSTANDIN_API void OnReset(void (*freeAll)());

// Host documents: a record per native data handle, alive until Reset, so that
// member-wise copies of a VOKTDocument may share it.
struct DocumentRecord {
    std::string documentType;
    std::string nativeDataType;
    std::string filePath;
    int unitKind;
    double unitScale;
    void* boundRecord;         // bound by VOKTCDocument_SetNativeData or BindNativeData
    std::string boundType;     // its type text; the type handle is boundType.c_str()
    bool hostOwnsRecord;       // made by BindNativeData: freed by the host
    bool detached;
    std::string visualizationText;
    int number;
};
VOKTSTANDIN_API void* NewDocument(const char* documentType, const char* nativeDataType);
VOKTSTANDIN_API DocumentRecord* FindDocument(void* document);
// Binds record under type, replacing (and freeing, if the host owned it) the
// former binding, and clears detached. hostOwned: freed by the host when it is
// replaced, unbound or at Reset; otherwise the caller's.
VOKTSTANDIN_API void BindRecord(DocumentRecord& doc, void* record, const std::string& type, bool hostOwned);
// Drops the binding, freeing a record that the host owns. Leaves detached as
// it was.
VOKTSTANDIN_API void UnbindRecord(DocumentRecord& doc);

// The course of a host call on a document: a Fail answers its code without
// work; otherwise work(record) runs and answers a code (an unknown document
// answers code::UnknownDocument), and a Code answers its code instead.
template <class Work>
long OnDocument(const Armed& armed, void* document, Work work) {
    if (armed.is(FaultKind::Fail)) return armed.fault.code;
    DocumentRecord* record = FindDocument(document);
    long worked = record ? work(*record) : code::UnknownDocument;
    return armed.is(FaultKind::Code) ? armed.fault.code : worked;
}

// Visualization payloads: the text a handle or a VOKTopVisuData carries.
VOKTSTANDIN_API void* NewVisuPayload(const std::string& text, Kind kind);
VOKTSTANDIN_API void* CopyVisuPayload(const void* payload, Kind kind);
VOKTSTANDIN_API void FreeVisuPayload(void* payload, Kind kind, CallName where);
VOKTSTANDIN_API std::string VisuPayloadText(const void* payload);
// VOKTop registers at load how to read the payload of a VOKTopVisuData, so
// that VisuText works without this library linking VOKTop.
VOKTSTANDIN_API void SetVisuDataReader(const void* (*reader)(const VOKTopVisuData&));

}  // namespace world
}  // namespace standin

#endif

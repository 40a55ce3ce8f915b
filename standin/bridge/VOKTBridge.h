// The bridge between the stand-in world (built by mingw, C++ with its standard
// library) and the Microsoft-ABI host faces and tests: plain C functions that
// both ABIs call alike. Compiled by both compilers, so it uses no standard
// header.
//
// - VOKTBridge_<name> of HostCalls.h runs the stand-in host function or member
//   behaviour of that name.
// - A host exception cannot cross: the bridge catches it, answers a zero
//   result, and VOKTBridge_TakeThrow then reports its id once, on the thread
//   that made the call; the face throws its own host exception with that id.
// - The rest is the stand-ins' control interface (VOKTStandin.h) in C: texts
//   come back copied into the caller's buffer, cut to fit and terminated.
#ifndef VOKTBRIDGE_H
#define VOKTBRIDGE_H

#include "HostCalls.h"
#include "VOKTMerix.h"

#if defined(VOKTBRIDGE_BUILD)
#  define VOKTBRIDGE_API __declspec(dllexport)
#else
#  define VOKTBRIDGE_API __declspec(dllimport)
#endif

#define VOKTB_DECLARE_FN(result, name, host, params, args) extern "C" VOKTBRIDGE_API result VOKTBridge_##name params;
#define VOKTB_DECLARE_PROC(name, host, params, args) extern "C" VOKTBRIDGE_API void VOKTBridge_##name params;
VOKTB_MERIXC_CALLS(VOKTB_DECLARE_FN, VOKTB_DECLARE_PROC)
VOKTB_PARASOLIDC_CALLS(VOKTB_DECLARE_FN, VOKTB_DECLARE_PROC)
VOKTB_MEMBER_CALLS(VOKTB_DECLARE_FN, VOKTB_DECLARE_PROC)
#undef VOKTB_DECLARE_FN
#undef VOKTB_DECLARE_PROC

extern "C" {

// 1 and *id when the last bridge call of this thread threw; then forgotten.
VOKTBRIDGE_API int VOKTBridge_TakeThrow(long* id);
// The host exception the caller will see is the one at address.
VOKTBRIDGE_API void VOKTBridge_NoteThrown(const void* address);

// A fault as standin::Fault; kind numbers follow standin::FaultKind.
struct VOKTBridgeFault {
    int kind;
    long code;
    int writeOut;
    unsigned long garbage;
    int index;
};
VOKTBRIDGE_API void VOKTBridge_ScriptFault(const char* name, const VOKTBridgeFault* fault, int occurrence);
VOKTBRIDGE_API void VOKTBridge_ScriptAlways(const char* name, const VOKTBridgeFault* fault);
VOKTBRIDGE_API void VOKTBridge_InjectAtCall(unsigned long index, const VOKTBridgeFault* fault);
VOKTBRIDGE_API void VOKTBridge_ClearScripts();
VOKTBRIDGE_API unsigned long VOKTBridge_FaultsFired();
VOKTBRIDGE_API const void* VOKTBridge_LastThrownAddress();
VOKTBRIDGE_API unsigned long VOKTBridge_ThrowCount();

VOKTBRIDGE_API unsigned long VOKTBridge_JournalSize();
// The name of journal entry index ("" past the end).
VOKTBRIDGE_API void VOKTBridge_JournalName(unsigned long index, char* text, int size);
// Word word of entry index; 0 past the end.
VOKTBRIDGE_API unsigned long VOKTBridge_JournalWord(unsigned long index, unsigned long word);
VOKTBRIDGE_API unsigned long VOKTBridge_CallCount(const char* name);
VOKTBRIDGE_API void VOKTBridge_ClearJournal();

// Laid out as standin::Live.
struct VOKTBridgeLive {
    int layers, filters, layerArrays, filterArrays, strings, tokens, visuHandles, visuPayloads, values, importResults;
};
VOKTBRIDGE_API void VOKTBridge_LiveObjects(VOKTBridgeLive* live);
VOKTBRIDGE_API void VOKTBridge_DescribeLive(char* text, int size);
VOKTBRIDGE_API int VOKTBridge_ErrorCount();
VOKTBRIDGE_API void VOKTBridge_Error(int index, char* text, int size);
VOKTBRIDGE_API int VOKTBridge_IsLiveLayer(void* handle);
VOKTBRIDGE_API int VOKTBridge_IsLiveFilter(void* handle);
VOKTBRIDGE_API void VOKTBridge_Reset();

VOKTBRIDGE_API void VOKTBridge_BindNativeData(void* document, int count, const int* tags, const char* typeText);
VOKTBRIDGE_API void* VOKTBridge_BoundRecord(void* document);
VOKTBRIDGE_API void VOKTBridge_BoundType(void* document, char* text, int size);
VOKTBRIDGE_API int VOKTBridge_IsDetached(void* document);
VOKTBRIDGE_API void VOKTBridge_DocumentFilePath(void* document, char* text, int size);
VOKTBRIDGE_API int VOKTBridge_DocumentCount();
VOKTBRIDGE_API void VOKTBridge_SetVisualizationText(void* document, const char* text);
// The text a visualization payload carries ("" for null).
VOKTBRIDGE_API void VOKTBridge_VisuPayloadText(const void* payload, char* text, int size);

}  // extern "C"

#endif

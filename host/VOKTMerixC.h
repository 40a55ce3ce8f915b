// Declarations of the host C document library VOKTMerixC: a document's
// native data and the deactivation of the host system. A long answer is a
// host result code.
#ifndef VOKTMERIXC_H
#define VOKTMERIXC_H

#if defined(_WIN32)
#  if defined(VOKTMERIXC_BUILD)
#    define VOKTMERIXC_API __declspec(dllexport)
#  else
#    define VOKTMERIXC_API __declspec(dllimport)
#  endif
#else
#  define VOKTMERIXC_API __attribute__((visibility("default")))
#endif

// Fills *token; every deactivation is closed by one Reactivate with it.
// Reactivate, like the C layer's releases, throws only after its work, and
// never while an exception passes.
VOKTMERIXC_API void VOKTZarnSystem_Deactivate(void** token);
VOKTMERIXC_API void VOKTZarnSystem_Reactivate(void* token);

// Binds record under typeName to the document's native data. The record stays
// owned by the caller.
VOKTMERIXC_API long VOKTCDocument_SetNativeData(void* document, void* record, const char* typeName);
/**
 * @ingroup host
 * The host's code (0x01000004) for a document with no native data bound, or
 * whose native data was detached: VOKTParasolidDocument::GetParts passes it
 * on unchanged. A failure: VOKTResult::IsSuccess() is false for it.
 */
const long VOKTCDocument_NoNativeData = 0x01000004;

// Hands out the bound record and a type handle (a VOKTValue takes it with
// SetData). Neither is the caller's to release.
VOKTMERIXC_API long VOKTCDocument_GetNativeData(void* document, void** record, void** typeHandle);
VOKTMERIXC_API long VOKTCDocument_DetachNativeData(void* document);

#endif

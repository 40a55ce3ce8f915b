// The stand-ins' control interface in C, for the Microsoft-ABI tests.
#include <string>

#include "VOKTBridge.h"
#include "VOKTStandin.h"
#include "World.h"

namespace {

standin::Fault FaultOf(const VOKTBridgeFault* f) {
    // The values are given by position, so they must follow the order of the members of Fault. Any
    // non-zero writeOut counts as true. The struct is read without a null test, so every scripting
    // call needs a fault.
    standin::Fault fault = {static_cast<standin::FaultKind>(f->kind), f->code, f->writeOut != 0,
                            static_cast<std::uintptr_t>(f->garbage), f->index};
    return fault;
}

}  // namespace

extern "C" {

void VOKTBridge_NoteThrown(const void* address) { standin::world::NoteThrown(address); }

// The names arrive as the text of a constant of VOKTHostCalls.h, which the
// Microsoft-ABI control face takes as a CallName: named again here.
void VOKTBridge_ScriptFault(const char* name, const VOKTBridgeFault* fault, int occurrence) {
    standin::ScriptFault(standin::call::Named(name), FaultOf(fault), occurrence);
}
void VOKTBridge_ScriptAlways(const char* name, const VOKTBridgeFault* fault) {
    standin::ScriptAlways(standin::call::Named(name), FaultOf(fault));
}
// Picks the call by its index instead of its name, so no name has to be looked up.
void VOKTBridge_InjectAtCall(unsigned long index, const VOKTBridgeFault* fault) {
    standin::InjectAtCall(index, FaultOf(fault));
}
void VOKTBridge_ClearScripts() { standin::ClearScripts(); }
unsigned long VOKTBridge_FaultsFired() { return standin::FaultsFired(); }
const void* VOKTBridge_LastThrownAddress() { return standin::LastThrownAddress(); }
unsigned long VOKTBridge_ThrowCount() { return standin::ThrowCount(); }

unsigned long VOKTBridge_JournalSize() { return standin::JournalSize(); }
void VOKTBridge_JournalName(unsigned long index, char* text, int size) { standin::JournalName(index, text, size); }
unsigned long VOKTBridge_JournalWord(unsigned long index, unsigned long word) {
    return standin::JournalWord(index, word);
}
unsigned long VOKTBridge_CallCount(const char* name) { return standin::CallCount(standin::call::Named(name)); }
void VOKTBridge_ClearJournal() { standin::ClearJournal(); }

void VOKTBridge_LiveObjects(VOKTBridgeLive* live) {
    // The ten counts below are also matched by position: a count added to VOKTBridgeLive must take
    // the same place in this list, or the values after it shift into the wrong members.
    standin::Live l = standin::LiveObjects();
    *live = {l.layers, l.filters, l.layerArrays, l.filterArrays, l.strings,
             l.tokens, l.visuHandles, l.visuPayloads, l.values,  l.importResults};
}
void VOKTBridge_DescribeLive(char* text, int size) { standin::DescribeLive(text, size); }
int VOKTBridge_ErrorCount() { return standin::ErrorCount(); }
void VOKTBridge_Error(int index, char* text, int size) { standin::Error(index, text, size); }
int VOKTBridge_IsLiveLayer(void* handle) { return standin::IsLiveLayer(handle); }
int VOKTBridge_IsLiveFilter(void* handle) { return standin::IsLiveFilter(handle); }
// Also runs what was registered with OnReset, which frees the C layer's objects, strings and
// arrays, released or not. Handles and strings obtained before must not be used afterwards.
void VOKTBridge_Reset() { standin::Reset(); }

void VOKTBridge_BindNativeData(void* document, int count, const int* tags, const char* typeText) {
    standin::BindNativeData(document, count, tags, typeText);
}
void* VOKTBridge_BoundRecord(void* document) { return standin::BoundRecord(document); }
void VOKTBridge_BoundType(void* document, char* text, int size) { standin::BoundType(document, text, size); }
int VOKTBridge_IsDetached(void* document) { return standin::IsDetached(document); }
void VOKTBridge_DocumentFilePath(void* document, char* text, int size) {
    standin::DocumentFilePath(document, text, size);
}
int VOKTBridge_DocumentCount() { return standin::DocumentCount(); }
void VOKTBridge_SetVisualizationText(void* document, const char* text) {
    standin::SetVisualizationText(document, text);
}
void VOKTBridge_VisuPayloadText(const void* payload, char* text, int size) {
    // A null payload gives the empty text, without asking VisuPayloadText about it.
    standin::CopyText(payload ? standin::world::VisuPayloadText(payload) : std::string(), text, size);
}

}  // extern "C"

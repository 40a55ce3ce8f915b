// Control interface of the stand-in host in the Microsoft-ABI build, for its
// tests and sample flows only; the library never includes it. The same world
// as the other targets' header of this name, standin/control/VOKTStandin.h
// (journal, scripted faults, accounting), reached through the bridge, in a
// form without the standard library: texts come back into the caller's
// buffer. See standin/control/VOKTStandin.h for what each call means.
#ifndef VOKTSTANDIN_MSVC_H
#define VOKTSTANDIN_MSVC_H

#include "VOKTBridge.h"
#include "VOKTHostCalls.h"

class VOKTopVisuData;

namespace standin {

enum class FaultKind { Fail, Null, NullEntry, CopyInPlace, Code, Throw, Count, SwapArray };

struct Fault {
    VOKTBridgeFault f;

    static Fault Make(FaultKind kind, long code, bool writeOut = false, unsigned long garbage = 0, int index = 0) {
        Fault fault = {{static_cast<int>(kind), code, writeOut ? 1 : 0, garbage, index}};
        return fault;
    }
    static Fault Fail(long code = standin::code::UnknownDocument) { return Make(FaultKind::Fail, code); }
    static Fault FailWriting(unsigned long garbage, long code = standin::code::UnknownDocument) {
        return Make(FaultKind::Fail, code, true, garbage);
    }
    static Fault Null() { return Make(FaultKind::Null, 0); }
    static Fault NullEntry(int index) { return Make(FaultKind::NullEntry, 0, false, 0, index); }
    static Fault Code(long code) { return Make(FaultKind::Code, code); }
    static Fault Throw(long id = 1) { return Make(FaultKind::Throw, id); }
    static Fault Count(long count) { return Make(FaultKind::Count, count); }
};

// Names cross the bridge as their text; here, as in VOKTStandin.h, only the
// constants of VOKTHostCalls.h are names.
inline void ScriptFault(CallName name, const Fault& f, int occurrence = 1) {
    VOKTBridge_ScriptFault(name.text(), &f.f, occurrence);
}
inline void ScriptAlways(CallName name, const Fault& f) { VOKTBridge_ScriptAlways(name.text(), &f.f); }
inline void InjectAtCall(unsigned long index, const Fault& f) { VOKTBridge_InjectAtCall(index, &f.f); }
inline void ClearScripts() { VOKTBridge_ClearScripts(); }
inline unsigned long FaultsFired() { return VOKTBridge_FaultsFired(); }

// What a Throw fault throws in the Microsoft-ABI host DLLs: the bridge's
// report of the stand-in's throw, as an object of this ABI. Its constructor
// notes its address, the copy constructor does not, as in VOKTStandin.h.
class HostException {
public:
    explicit HostException(long id);
    HostException(const HostException& other);
    virtual ~HostException();
    virtual const char* what() const;
    long id() const;

private:
    long id_;
};
inline const void* LastThrownAddress() { return VOKTBridge_LastThrownAddress(); }
inline unsigned long ThrowCount() { return VOKTBridge_ThrowCount(); }

inline unsigned long JournalSize() { return VOKTBridge_JournalSize(); }
inline void JournalName(unsigned long index, char* text, int size) { VOKTBridge_JournalName(index, text, size); }
inline unsigned long JournalWord(unsigned long index, unsigned long word) {
    return VOKTBridge_JournalWord(index, word);
}
inline unsigned long CallCount(CallName name) { return VOKTBridge_CallCount(name.text()); }
inline void ClearJournal() { VOKTBridge_ClearJournal(); }

struct Live : VOKTBridgeLive {
    int total() const {
        return layers + filters + layerArrays + filterArrays + strings + tokens + visuHandles + visuPayloads + values +
               importResults;
    }
};
inline Live LiveObjects() {
    Live live;
    VOKTBridge_LiveObjects(&live);
    return live;
}
inline void DescribeLive(char* text, int size) { VOKTBridge_DescribeLive(text, size); }
inline int ErrorCount() { return VOKTBridge_ErrorCount(); }
inline void Error(int index, char* text, int size) { VOKTBridge_Error(index, text, size); }
inline bool IsLiveLayer(void* handle) { return VOKTBridge_IsLiveLayer(handle) != 0; }
inline bool IsLiveFilter(void* handle) { return VOKTBridge_IsLiveFilter(handle) != 0; }
inline void Reset() { VOKTBridge_Reset(); }

inline void BindNativeData(void* document, int count, const int* tags, const char* typeText) {
    VOKTBridge_BindNativeData(document, count, tags, typeText);
}
inline void* BoundRecord(void* document) { return VOKTBridge_BoundRecord(document); }
inline void BoundType(void* document, char* text, int size) { VOKTBridge_BoundType(document, text, size); }
inline bool IsDetached(void* document) { return VOKTBridge_IsDetached(document) != 0; }
inline void DocumentFilePath(void* document, char* text, int size) {
    VOKTBridge_DocumentFilePath(document, text, size);
}
inline int DocumentCount() { return VOKTBridge_DocumentCount(); }
inline void SetVisualizationText(void* document, const char* text) {
    VOKTBridge_SetVisualizationText(document, text);
}
// The text carried by a VOKTopVisuData ("" when it is empty).
void VisuText(const VOKTopVisuData& data, char* text, int size);

}  // namespace standin

#endif

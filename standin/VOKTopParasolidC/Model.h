// Inner model of the stand-in C layer: what a layer and a layer filter hold,
// how handed-out objects, strings and arrays are kept alive and freed, and how
// a handle leads to its object.
#ifndef VOKTOPPARASOLIDC_MODEL_H
#define VOKTOPPARASOLIDC_MODEL_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "World.h"

namespace standin {
namespace clayer {

// A name in both widths, kept in step by whichever setter ran last.
struct Name {
    std::string narrow;
    std::vector<unsigned short> wide;  // without terminator

    // Byte for byte into both widths; null sets the empty name.
    void SetNarrow(const char* text);
    // Unit for unit; the narrow form gets '?' for every unit above 0x7F.
    void SetWide(const unsigned short* text);
};

struct LayerData {
    int id = 0;
    Name name;
    float color[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    bool current = false;
    std::vector<int> entities;
};

struct FilterData {
    Name name;
    int type = 0;
    bool current = false;
    // Copies of their own, so the filter outlives the caller's layer objects.
    std::vector<LayerData> layers;
};

// Everything handed out is linked into one list, so that a reset can free
// what callers still hold, whatever the accounting knew of it. A release
// moves it to a second list, where it stays, unreadable, until the reset:
// no address handed out comes back within a run, so the journal and the
// accounting tell objects apart whatever the allocator reuses.
struct Node {
    Node* prev;
    Node* next;
    world::Kind kind;
    std::size_t bytes;  // what follows the node: the object's data, the string or the array
};

struct LayerObject : Node {
    LayerData data;
};

struct FilterObject : Node {
    FilterData data;
};

// Makers of what the C layer hands out; each result is tracked as its kind.
void* NewLayer(const LayerData& data);
void* NewFilter(const FilterData& data);
char* NewString8(const std::string& text);
unsigned short* NewString16(const std::vector<unsigned short>& text);
// slots null handles.
void** NewHandleArray(world::Kind kind, int slots);

// Ends p (non-null), handed out as kind: kept until the reset (freed at
// once in fast mode). When the accounting rejects it (unknown, released
// already, another kind) the error is recorded and p is left alone: it may
// not be ours to free.
void Release(world::Kind kind, void* p, CallName where);
// For a release that takes no null: a null p is recorded as an error.
void ReleaseNonNull(world::Kind kind, void* p, CallName where);

// The object behind a handle: null for a null handle, without an error; null
// with an error naming where for a handle that is not live as that kind.
LayerObject* FindLayer(void* handle, CallName where);
FilterObject* FindFilter(void* handle, CallName where);

// Frees every object, string and array handed out, released or not,
// without reporting.
void FreeAllHandedOut();
// Empties both global lists and the arrays that their reads handed out.
void ClearGlobalLists();

inline bool Failing(const world::Armed& armed) { return armed.is(FaultKind::Fail); }

// The garbage that a writing Fail leaves in an out-parameter of type T.
template <class T>
T Garbage(const world::Armed& armed) {
    if constexpr (std::is_pointer<T>::value) {
        return reinterpret_cast<T>(armed.fault.garbage);
    } else if constexpr (std::is_same<T, bool>::value) {
        return armed.fault.garbage != 0;
    } else {
        return static_cast<T>(armed.fault.garbage);
    }
}

// True for a Fail, which does no work and writes its garbage into out when it
// is set to.
template <class T>
bool FailsWriting(const world::Armed& armed, T& out) {
    if (!Failing(armed)) return false;
    if (armed.fault.writeOut) out = Garbage<T>(armed);
    return true;
}

}  // namespace clayer
}  // namespace standin

#endif

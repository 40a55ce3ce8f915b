// The global layer list and the global layer filter list. Both hold copies
// of their own; a read hands out new objects in an array that stays ours
// until the next read of that list.
#include <mutex>

#include "VOKTopParasolidC.h"

#include "ObjectCalls.h"

using namespace standin;
using namespace standin::clayer;

namespace {

template <class Data>
struct GlobalList {
    std::vector<Data> entries;
    std::vector<void*> lastRead;
};

struct Lists {
    std::mutex mutex;
    GlobalList<LayerData> layers;
    GlobalList<FilterData> filters;
};

// Never destroyed: a reset may still come from another library's teardown.
Lists& State() {
    static Lists* lists = new Lists;
    return *lists;
}

// The world is never called under the lock: a reset calls back into
// ClearGlobalLists.
template <class Data, class Make>
bool ReadList(GlobalList<Data> Lists::*which, CallName where, int* const count, void*** const handles, Make make) {
    world::Armed armed = world::Enter(where, {world::W(count), world::W(handles)});
    if (Failing(armed)) {
        if (armed.fault.writeOut) {
            if (count) *count = Garbage<int>(armed);
            if (handles) *handles = Garbage<void**>(armed);
        }
        return false;
    }
    if (!count || !handles) return false;
    Lists& lists = State();
    std::vector<Data> entries;
    {
        std::lock_guard<std::mutex> lock(lists.mutex);
        entries = (lists.*which).entries;
    }
    *count = static_cast<int>(entries.size());
    if (armed.is(FaultKind::Null)) return true;
    if (armed.is(FaultKind::Count)) {
        // A count the caller must not read past: the array holds no object.
        *count = static_cast<int>(armed.fault.code);
        std::vector<void*> empty(entries.empty() ? 1 : entries.size(), nullptr);
        *handles = empty.data();
        world::NoteResult(world::W(empty.data()));
        std::lock_guard<std::mutex> lock(lists.mutex);
        (lists.*which).lastRead.swap(empty);
        return true;
    }
    std::vector<void*> read(entries.size(), nullptr);
    int nullAt = armed.is(FaultKind::NullEntry) ? armed.fault.index : -1;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (static_cast<int>(i) != nullAt) read[i] = make(entries[i]);
    }
    if (!read.empty()) {
        *handles = read.data();
        world::NoteResult(world::W(read.data()));
        for (void* handle : read) world::NoteResult(world::W(handle));
    }
    {
        std::lock_guard<std::mutex> lock(lists.mutex);
        (lists.*which).lastRead.swap(read);  // the buffer handed out moves along
    }
    return true;
}

// A setter that keeps the caller's array for itself and leaves another (or
// none) in the variable, which the caller then releases.
void SwapArray(world::Kind kind, void**& array, const world::Armed& armed, CallName where) {
    if (array) Release(kind, array, where);
    array = armed.fault.code != 0 ? NewHandleArray(kind, 1) : nullptr;
    world::NoteResult(world::W(array));
}

template <class Data>
void ReplaceList(GlobalList<Data> Lists::*which, std::vector<Data>& entries) {
    Lists& lists = State();
    std::lock_guard<std::mutex> lock(lists.mutex);
    (lists.*which).entries.swap(entries);
}

// A list setter: the list becomes copies of the objects in the array.
template <class Object>
bool WriteList(GlobalList<DataOf<Object>> Lists::*which, world::Kind arrayKind, CallName where, int count,
               void**& handles) {
    world::Armed armed = world::Enter(where, {world::W(count), world::W(handles)});
    if (Failing(armed)) return false;
    std::vector<DataOf<Object>> entries;
    if (!ReadSlots<Object>(count, handles, entries, where)) return false;
    ReplaceList(which, entries);
    if (armed.is(FaultKind::SwapArray)) SwapArray(arrayKind, handles, armed, where);
    return true;
}

}  // namespace

namespace standin {
namespace clayer {

void ClearGlobalLists() {
    GlobalList<LayerData> layers;
    GlobalList<FilterData> filters;
    Lists& lists = State();
    std::lock_guard<std::mutex> lock(lists.mutex);
    std::swap(lists.layers, layers);
    std::swap(lists.filters, filters);
}

}  // namespace clayer
}  // namespace standin

bool VOKTopParasolidC_GetParasolidLayers(int* const count, void*** const layers) {
    return ReadList(&Lists::layers, call::VOKTopParasolidC_GetParasolidLayers, count, layers, NewLayer);
}

bool VOKTopParasolidC_SetParasolidLayer(int count, void**& layers) {
    return WriteList<LayerObject>(&Lists::layers, world::Kind::LayerArray, call::VOKTopParasolidC_SetParasolidLayer,
                                  count, layers);
}

bool VOKTopParasolidC_GetParasolidLayerFilters(int* const count, void*** const filters) {
    return ReadList(&Lists::filters, call::VOKTopParasolidC_GetParasolidLayerFilters, count, filters, NewFilter);
}

bool VOKTopParasolidC_SetParasolidLayerFilters(int count, void**& filters) {
    return WriteList<FilterObject>(&Lists::filters, world::Kind::FilterArray,
                                   call::VOKTopParasolidC_SetParasolidLayerFilters, count, filters);
}

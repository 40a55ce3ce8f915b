// Temporary handle arrays that callers fill with handles for one call.
#include "VOKTopParasolidC.h"

#include "Model.h"

using namespace standin;
using namespace standin::clayer;

namespace {

// A count of 0 still gets one slot, so that callers go on to the call the
// array serves; a negative count gets none.
void MakeArray(world::Kind kind, CallName where, int count, void**& array) {
    world::Armed armed = world::Enter(where, {world::W(count), world::W(&array)});
    if (armed.is(FaultKind::Null) || count < 0) {
        array = nullptr;
        return;
    }
    array = NewHandleArray(kind, count > 0 ? count : 1);
    world::NoteResult(world::W(array));
}

void ReleaseArray(world::Kind kind, CallName where, void** array) {
    const world::Armed armed = world::EnterRelease(where, {world::W(array)});
    ReleaseNonNull(kind, array, where);
    world::FinishRelease(armed);
}

}  // namespace

void VOKTParasolidC_CreateLayerObjectArray(int count, void**& array) {
    MakeArray(world::Kind::LayerArray, call::VOKTParasolidC_CreateLayerObjectArray, count, array);
}

void VOKTopParasolidC_ReleaseLayerObjectArray(void** array) {
    ReleaseArray(world::Kind::LayerArray, call::VOKTopParasolidC_ReleaseLayerObjectArray, array);
}

void VOKTopParasolidC_CreateLayerFilterObjectArray(int count, void**& array) {
    MakeArray(world::Kind::FilterArray, call::VOKTopParasolidC_CreateLayerFilterObjectArray, count, array);
}

void VOKTopParasolidC_ReleaseLayerFilterObjectArray(void** array) {
    ReleaseArray(world::Kind::FilterArray, call::VOKTopParasolidC_ReleaseLayerFilterObjectArray, array);
}

// A handle array that the C layer makes for one call taking several layers or
// layer filters, owned for the length of that call:
//
//   voktp::TemporaryLayerArray slots(layerCount);       // the C layer makes it
//   if (!slots.Fill(layerCount, layers)) { slots.Release(); return ...; }
//   const bool answer = VOKTopParasolidC_SetLayers(handle, layerCount, slots.Get());
//   slots.Release();   // an ordinary call: a release that throws reaches the caller
//   // the destructor releases only what is still held: when the call above throws
//
// The slots only borrow the wrappers' handles: releasing the array releases
// no object. The C layer's release takes no null, so a missing array is never
// handed to it; a callee that takes the variable by reference may change it,
// and the array it then holds is the one released.
#ifndef VOKTP_LAYERS_TEMPORARYHANDLEARRAY_H
#define VOKTP_LAYERS_TEMPORARYHANDLEARRAY_H

#include "VOKTopParasolidC.h"

namespace voktp {

template <void (*Make)(int, void**&), void (*ReleaseArray)(void**)>
class TemporaryHandleArray {
public:
    explicit TemporaryHandleArray(int count) { Make(count, slots_); }
    // Reached with an array still held only while an exception passes: every
    // normal way out calls Release first. The C layer's array releasers are
    // taken not to throw then; were one to, the process would end.
    ~TemporaryHandleArray() {
        if (slots_ != nullptr) ReleaseArray(slots_);
    }
    TemporaryHandleArray(const TemporaryHandleArray&) = delete;
    TemporaryHandleArray& operator=(const TemporaryHandleArray&) = delete;

    bool Missing() const { return slots_ == nullptr; }
    void** Get() const { return slots_; }
    // For a callee that takes the array variable itself.
    void**& Variable() { return slots_; }
    // Releases the array held now, if any, as an ordinary call; it is no
    // longer held even when the release throws.
    void Release() {
        void** const held = slots_;
        slots_ = nullptr;
        if (held != nullptr) ReleaseArray(held);
    }

    // Slot i gets the handle of wrappers[i], in the caller's order. A count of
    // 0 or less reads nothing and leaves the array as the C layer made it.
    // false, with nothing more written, when there is no array to write into
    // or no wrapper to read: then the array must not reach the C layer.
    template <class Wrapper>
    bool Fill(int count, Wrapper* const* wrappers) {
        if (count <= 0) return true;
        if (slots_ == nullptr || wrappers == nullptr) return false;
        for (int i = 0; i < count; ++i) {
            if (wrappers[i] == nullptr) return false;
            slots_[i] = wrappers[i]->GetData();
        }
        return true;
    }

private:
    void** slots_ = nullptr;
};

using TemporaryLayerArray =
    TemporaryHandleArray<&VOKTParasolidC_CreateLayerObjectArray, &VOKTopParasolidC_ReleaseLayerObjectArray>;
using TemporaryLayerFilterArray = TemporaryHandleArray<&VOKTopParasolidC_CreateLayerFilterObjectArray,
                                                       &VOKTopParasolidC_ReleaseLayerFilterObjectArray>;

}  // namespace voktp

#endif

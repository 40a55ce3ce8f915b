// Reading and writing a global list of the C layer, the same steps for layers
// and for layer filters. A list's Traits (layers/GlobalListTraits.h) name its
// wrapper class and the C-layer functions behind it:
//
//   struct Traits {
//       using Wrapper = ...;                    // default constructor, SetData, GetData
//       using TemporaryArray = ...;             // a TemporaryHandleArray
//       static bool GetList(int* const, void*** const);
//       static bool SetList(int, void**&);
//       static void ReleaseObject(void*);       // what a wrapper releases its object with
//   };
#ifndef VOKTP_LAYERS_GLOBALLIST_H
#define VOKTP_LAYERS_GLOBALLIST_H

#include "frame/Allocate.h"
#include "layers/PendingHandles.h"

namespace voktp {

// The pointer array that a read hands out, its entries null until their
// wrappers are made, so that the caller can delete every entry even after a
// constructor threw. A count whose byte count passes 32 bits yields null.
template <class Wrapper>
Wrapper** NewWrapperArray(int count) {
    Wrapper** array = NewArray<Wrapper*>(static_cast<std::size_t>(count));
    if (array != nullptr) {
        for (int i = 0; i < count; ++i) array[i] = nullptr;
    }
    return array;
}

// The caller gets a new array of count new wrappers, each owning the object
// whose handle sits at its position of the C layer's array (or an empty
// object of its own for a null handle). The C layer's array is only read.
// Every handed-out object that no wrapper takes is released: all of them
// when the pointer array cannot be made (false, *wrappers untouched), one
// when its wrapper cannot be made (its entry stays null). A constructor that
// throws leaves the array and the wrappers made so far with the caller; the
// entries after them are null.
template <class Traits>
bool ReadGlobalList(int* const count, typename Traits::Wrapper*** const wrappers) {
    using Wrapper = typename Traits::Wrapper;
    if (count == nullptr || wrappers == nullptr) return false;
    void** handles = nullptr;
    if (!Traits::GetList(count, &handles)) return false;
    if (handles == nullptr) return true;
    const int n = *count;
    if (n <= 0) return true;

    PendingHandles<&Traits::ReleaseObject> pending(handles, n);
    Wrapper** made = NewWrapperArray<Wrapper>(n);
    if (made == nullptr) {
        pending.ReleaseRest();
        return false;
    }
    *wrappers = made;
    for (int i = 0; i < n; ++i) {
        made[i] = new (kAlloc) Wrapper();
        if (made[i] == nullptr) {
            pending.ReleaseNext();
            continue;
        }
        // Held by the wrapper before its fresh object goes (AdoptHandle.h).
        void* const handle = pending.Next();
        pending.Adopted();
        made[i]->SetData(handle);
    }
    return true;
}

// Hands the C layer the handles of the caller's count wrappers, in order, in
// a temporary array that is released afterwards whatever the answer. The
// wrappers keep their objects. false, with the global list untouched, when
// there is no array or a wrapper is missing.
template <class Traits>
bool WriteGlobalList(int count, typename Traits::Wrapper* const* wrappers) {
    typename Traits::TemporaryArray slots(count);
    if (slots.Missing()) return false;
    // The array goes back on every normal way out as an ordinary call, so
    // that a release that throws reaches the caller.
    const bool answer = wrappers != nullptr && slots.Fill(count, wrappers) && Traits::SetList(count, slots.Variable());
    slots.Release();
    return answer;
}

}  // namespace voktp

#endif

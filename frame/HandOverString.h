// Hands a name that the C layer lends out to the caller as a new array of the
// caller's (delete[]), and gives the C layer's string back once.
//
// ResultFailure, with name untouched and nothing released, when the getter
// answers false or hands out no string. When the copy cannot be allocated the
// C layer's string is still released once, name stays untouched, and the
// answer is ResultFailure.
#ifndef VOKTP_FRAME_HANDOVERSTRING_H
#define VOKTP_FRAME_HANDOVERSTRING_H

#include "VOKTParasolid.h"
#include "frame/Allocate.h"
#include "frame/StandardLibrary.h"

namespace voktp {

template <class Unit>
VOKTResult HandOverString(void* handle, Unit*& name, bool (*getter)(void*, Unit*&), void (*release)(Unit*)) {
    // Each way out builds its result once (see Forward.h).
    Unit* text = nullptr;
    if (!getter(handle, text) || text == nullptr) return VOKTResult(ResultFailure);

    std::size_t length = 0;
    while (text[length] != 0) ++length;
    // Owned here until the C layer's string is back, so that a release that
    // throws leaves nothing behind.
    UniqueOwner<Unit, DeleteArray<Unit>> copy(NewArray<Unit>(length + 1));
    // Units are copied as they are, terminator included. A loop here would
    // reload text on every unit: its address went to the getter, and a
    // store of a char may alias it.
    if (copy) std::memcpy(copy.Get(), text, (length + 1) * sizeof(Unit));
    release(text);
    if (!copy) return VOKTResult(ResultFailure);
    name = copy.Release();
    return VOKTResult(ResultSuccess);
}

}  // namespace voktp

#endif

// The course that the C layer's calls on one layer or layer filter object
// share: journal the call, answer its fault, find the object behind the handle,
// then read, write, copy or release. Object is LayerObject or FilterObject.
#ifndef VOKTOPPARASOLIDC_OBJECTCALLS_H
#define VOKTOPPARASOLIDC_OBJECTCALLS_H

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "Model.h"

namespace standin {
namespace clayer {

template <class Object>
struct ObjectTraits;

template <>
struct ObjectTraits<LayerObject> {
    static constexpr world::Kind kind = world::Kind::Layer;
    static constexpr const char* what = "layer";
    static LayerObject* Find(void* handle, CallName where) { return FindLayer(handle, where); }
    // The layer release takes null and does nothing with it.
    static void End(void* handle, CallName where) {
        if (handle) Release(kind, handle, where);
    }
    static void* New(const LayerData& data) { return NewLayer(data); }
};

template <>
struct ObjectTraits<FilterObject> {
    static constexpr world::Kind kind = world::Kind::Filter;
    static constexpr const char* what = "layer filter";
    static FilterObject* Find(void* handle, CallName where) { return FindFilter(handle, where); }
    // The filter release takes no null.
    static void End(void* handle, CallName where) { ReleaseNonNull(kind, handle, where); }
    static void* New(const FilterData& data) { return NewFilter(data); }
};

template <class Object>
using DataOf = decltype(Object::data);

// A new object of the caller's, noted in the journal entry of the call.
template <class Object>
void* HandOut(const DataOf<Object>& data) {
    void* object = ObjectTraits<Object>::New(data);
    world::NoteResult(world::W(object));
    return object;
}

// A getter of one value: a Fail answers false (see FailsWriting), so does a
// handle that leads to no object; otherwise out is read from the object's
// data: read is a member pointer or a function of the data.
template <class Object, class Value, class Read>
bool GetField(CallName name, void* handle, Value& out, Read read) {
    world::Armed armed = world::Enter(name, {world::W(handle), world::W(&out)});
    if (FailsWriting(armed, out)) return false;
    Object* object = ObjectTraits<Object>::Find(handle, name);
    if (!object) return false;
    out = std::invoke(read, object->data);
    return true;
}

// A call that changes the object's data: a Fail and a handle that leads to no
// object answer false; otherwise change(data) answers. words go to the
// journal, the handle first.
template <class Object, class Change>
bool ChangeObject(CallName name, std::initializer_list<std::uintptr_t> words, void* handle, Change change) {
    world::Armed armed = world::Enter(name, words);
    if (Failing(armed)) return false;
    Object* object = ObjectTraits<Object>::Find(handle, name);
    return object && change(object->data);
}

// A setter of one field.
template <class Object, class Value, class Data>
bool SetField(CallName name, void* handle, Value value, Value Data::*field) {
    return ChangeObject<Object>(name, {world::W(handle), world::W(value)}, handle, [&](Data& data) {
        data.*field = value;
        return true;
    });
}

// Leaves a copy of source in destination: a new object; with CopyInPlace the
// destination's own object copied into; with Null a null handle (the object it
// held stays the caller's).
template <class Object>
void CopyObject(CallName name, void*& destination, void* source) {
    world::Armed armed = world::Enter(name, {world::W(destination), world::W(source)});
    if (armed.is(FaultKind::Null)) {
        destination = nullptr;
        return;
    }
    Object* from = ObjectTraits<Object>::Find(source, name);
    if (!from) return;
    if (armed.is(FaultKind::CopyInPlace) && destination) {
        if (Object* to = ObjectTraits<Object>::Find(destination, name)) to->data = from->data;
        return;
    }
    destination = HandOut<Object>(from->data);
}

template <class Object>
void AssignObject(CallName name, void* target, void* source) {
    world::Enter(name, {world::W(target), world::W(source)});
    Object* to = ObjectTraits<Object>::Find(target, name);
    Object* from = ObjectTraits<Object>::Find(source, name);
    if (to && from && to != from) to->data = from->data;
}

// A release: its work, then the Throw fault it may have (see EnterRelease).
template <class Object>
void ReleaseObject(CallName name, void* handle) {
    const world::Armed armed = world::EnterRelease(name, {world::W(handle)});
    ObjectTraits<Object>::End(handle, name);
    world::FinishRelease(armed);
}

// Reads count handles (none when count <= 0) into copies of their data. A
// null or dead slot is an error and is skipped. A null array for a positive
// count is an error and answers false.
template <class Object>
bool ReadSlots(int count, void* const* slots, std::vector<DataOf<Object>>& out, CallName where) {
    const char* what = ObjectTraits<Object>::what;
    out.clear();
    if (count <= 0) return true;
    if (!slots) {
        world::RecordError(std::string(where.text()) + ": no " + what + " array for " + std::to_string(count) +
                           " handles");
        return false;
    }
    for (int i = 0; i < count; ++i) {
        if (!slots[i]) {
            world::RecordError(std::string(where.text()) + ": null " + what + " handle at position " +
                               std::to_string(i));
            continue;
        }
        if (Object* object = ObjectTraits<Object>::Find(slots[i], where)) out.push_back(object->data);
    }
    return true;
}

}  // namespace clayer
}  // namespace standin

#endif

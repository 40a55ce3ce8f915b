/*
 * Keeps visualization texts in heap payloads that callers hold as untyped pointers. The shared set
 * of payloads decides whether a pointer may be dereferenced, so copying and reading look it up
 * first. Freeing takes a payload out of that set.
 */
#include "State.h"

namespace standin {

using detail::Lock;
using detail::Payload;
using detail::S;

namespace world {

void* NewVisuPayload(const std::string& text, Kind kind) {
    Payload* p = new Payload{text};
    {
        Lock lock(S().mutex);
        S().payloads.insert(p);
    }
    Track(kind, p);
    return p;
}

void* CopyVisuPayload(const void* payload, Kind kind) {
    if (!payload) return nullptr;
    std::string text;
    {
        Lock lock(S().mutex);
        Payload* source = static_cast<Payload*>(const_cast<void*>(payload));
        if (!S().payloads.count(source)) {
            S().errors.push_back("copy of an unknown visualization payload " + detail::Hex(payload));
            return nullptr;
        }
        // Copied while the lock is held, since another thread may free the source before the new
        // payload is made.
        text = source->text;
    }
    return NewVisuPayload(text, kind);
}

void FreeVisuPayload(void* payload, Kind kind, CallName where) {
    if (!payload) return;
    Lock lock(S().mutex);
    // A refused untracking leaves the payload in the set, still readable, until FreeAllPayloads.
    if (!Untrack(kind, payload, where)) return;
    Payload* p = static_cast<Payload*>(payload);
    if (!S().payloads.erase(p)) return;
    if (FastMode())
        delete p;
    else
        S().retiredPayloads.push_back(p);
}

std::string VisuPayloadText(const void* payload) {
    if (!payload) return std::string();
    Lock lock(S().mutex);
    Payload* p = static_cast<Payload*>(const_cast<void*>(payload));
    return S().payloads.count(p) ? p->text : std::string();
}

void SetVisuDataReader(const void* (*reader)(const VOKTopVisuData&)) {
    Lock lock(S().mutex);
    S().visuDataReader = reader;
}

}  // namespace world

std::string VisuText(const VOKTopVisuData& data) {
    const void* (*reader)(const VOKTopVisuData&);
    {
        Lock lock(S().mutex);
        // Fetched first so that the reader runs after this lock is released.
        reader = S().visuDataReader;
    }
    return reader ? world::VisuPayloadText(reader(data)) : std::string();
}

namespace detail {

// Freeing erases a payload from the set before retiring it, so none sits in both containers and is
// deleted twice.
void FreeAllPayloads() {
    for (Payload* p : S().payloads) delete p;
    for (Payload* p : S().retiredPayloads) delete p;
    S().payloads.clear();
    S().retiredPayloads.clear();
}

}  // namespace detail
}  // namespace standin

#include <cstdio>
#include <cstring>
#include <mutex>
#include <new>

#include "Model.h"

namespace standin {
namespace clayer {
namespace {

// Strings and handle arrays sit right behind their node; a node's size is a
// multiple of its pointer alignment, so the payload is aligned for handles.
unsigned char* PayloadOf(Node* node) { return reinterpret_cast<unsigned char*>(node) + sizeof(Node); }
Node* BlockOf(void* payload) { return reinterpret_cast<Node*>(static_cast<unsigned char*>(payload) - sizeof(Node)); }

struct HandedOut {
    std::mutex mutex;
    Node head;  // sentinel of a circular list
    HandedOut() {
        head.prev = &head;
        head.next = &head;
    }
};

// Never destroyed: a reset may still come from another library's teardown.
HandedOut& State() {
    static HandedOut* state = new HandedOut;
    return *state;
}

// The world is never called under the lock: it calls back into FreeAllHandedOut.
void Link(Node* node, world::Kind kind) {
    node->kind = kind;
    HandedOut& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    node->prev = s.head.prev;
    node->next = &s.head;
    s.head.prev->next = node;
    s.head.prev = node;
}

void Unlink(Node* node) {
    HandedOut& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    node->prev->next = node->next;
    node->next->prev = node->prev;
}

void FreeNode(Node* node) {
    switch (node->kind) {
        case world::Kind::Layer: delete static_cast<LayerObject*>(node); break;
        case world::Kind::Filter: delete static_cast<FilterObject*>(node); break;
        default: ::operator delete(node); break;
    }
}

Node* NodeOf(world::Kind kind, void* p) {
    switch (kind) {
        case world::Kind::Layer: return static_cast<LayerObject*>(p);
        case world::Kind::Filter: return static_cast<FilterObject*>(p);
        default: return BlockOf(p);
    }
}

void* NewBlock(world::Kind kind, std::size_t bytes) {
    Node* node = static_cast<Node*>(::operator new(sizeof(Node) + bytes));
    Link(node, kind);
    void* payload = PayloadOf(node);
    world::Track(kind, payload);
    return payload;
}

std::string Hex(const void* p) {
    char text[32];
    std::snprintf(text, sizeof text, "%p", p);
    return text;
}

bool IsLive(world::Kind kind, void* handle, const char* what, CallName where) {
    if (world::FastMode() || world::IsTracked(kind, handle)) return true;
    world::RecordError(std::string(where.text()) + ": " + Hex(handle) + " is not a live " + what);
    return false;
}

}  // namespace

void* NewLayer(const LayerData& data) {
    LayerObject* layer = new LayerObject;
    layer->data = data;
    Link(layer, world::Kind::Layer);
    world::Track(world::Kind::Layer, layer);
    return layer;
}

void* NewFilter(const FilterData& data) {
    FilterObject* filter = new FilterObject;
    filter->data = data;
    Link(filter, world::Kind::Filter);
    world::Track(world::Kind::Filter, filter);
    return filter;
}

char* NewString8(const std::string& text) {
    char* s = static_cast<char*>(NewBlock(world::Kind::String8, text.size() + 1));
    std::memcpy(s, text.c_str(), text.size() + 1);
    return s;
}

unsigned short* NewString16(const std::vector<unsigned short>& text) {
    unsigned short* s =
        static_cast<unsigned short*>(NewBlock(world::Kind::String16, (text.size() + 1) * sizeof(unsigned short)));
    if (!text.empty()) std::memcpy(s, text.data(), text.size() * sizeof(unsigned short));
    s[text.size()] = 0;
    return s;
}

void** NewHandleArray(world::Kind kind, int slots) {
    std::size_t count = static_cast<std::size_t>(slots);
    void** array = static_cast<void**>(NewBlock(kind, count * sizeof(void*)));
    for (std::size_t i = 0; i < count; ++i) array[i] = nullptr;
    return array;
}

void Release(world::Kind kind, void* p, CallName where) {
    if (!world::FastMode() && !world::Untrack(kind, p, where)) return;
    Node* node = NodeOf(kind, p);
    Unlink(node);
    FreeNode(node);
}

void ReleaseNonNull(world::Kind kind, void* p, CallName where) {
    if (p)
        Release(kind, p, where);
    else
        world::RecordNullRelease(where);
}

LayerObject* FindLayer(void* handle, CallName where) {
    if (!handle || !IsLive(world::Kind::Layer, handle, "layer object", where)) return nullptr;
    return static_cast<LayerObject*>(handle);
}

FilterObject* FindFilter(void* handle, CallName where) {
    if (!handle || !IsLive(world::Kind::Filter, handle, "layer filter object", where)) return nullptr;
    return static_cast<FilterObject*>(handle);
}

void FreeAllHandedOut() {
    HandedOut& s = State();
    Node* first;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.head.next == &s.head) return;
        first = s.head.next;
        s.head.prev->next = nullptr;
        s.head.prev = &s.head;
        s.head.next = &s.head;
    }
    for (Node* node = first; node;) {
        Node* next = node->next;
        FreeNode(node);
        node = next;
    }
}

}  // namespace clayer
}  // namespace standin

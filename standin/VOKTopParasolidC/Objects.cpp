#include <cstdio>
#include <cstring>
#include <mutex>
#include <new>
#include <utility>

#include "Model.h"

// What was released stays allocated until the reset, so the sanitizers and
// valgrind would no longer see a read of it as a use after free: it is made
// unreadable to them instead.
#if defined(__SANITIZE_ADDRESS__)
#  define STANDIN_ASAN 1
#elif defined(__has_feature)
#  if __has_feature(address_sanitizer)
#    define STANDIN_ASAN 1
#  endif
#endif
#if defined(STANDIN_ASAN)
#  include <sanitizer/asan_interface.h>
#endif
#if !defined(_WIN32) && defined(__has_include)
#  if __has_include(<valgrind/memcheck.h>)
#    include <valgrind/memcheck.h>
#    define STANDIN_VALGRIND 1
#  endif
#endif

namespace standin {
namespace clayer {
namespace {

// Strings and handle arrays sit right behind their node; a node's size is a
// multiple of its pointer alignment, so the payload is aligned for handles.
unsigned char* PayloadOf(Node* node) { return reinterpret_cast<unsigned char*>(node) + sizeof(Node); }
Node* BlockOf(void* payload) { return reinterpret_cast<Node*>(static_cast<unsigned char*>(payload) - sizeof(Node)); }

struct HandedOut {
    std::mutex mutex;
    Node head;     // sentinel of a circular list of what callers hold
    Node retired;  // and of what they released since the reset
    HandedOut() {
        head.prev = &head;
        head.next = &head;
        retired.prev = &retired;
        retired.next = &retired;
    }
};

// Never destroyed: a reset may still come from another library's teardown.
HandedOut& State() {
    static HandedOut* state = new HandedOut;
    return *state;
}

// The world is never called under the lock: it calls back into FreeAllHandedOut.
void LinkBefore(Node& head, Node* node) {
    node->prev = head.prev;
    node->next = &head;
    head.prev->next = node;
    head.prev = node;
}

void Link(Node* node, world::Kind kind) {
    node->kind = kind;
    HandedOut& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    LinkBefore(s.head, node);
}

void UnlinkLocked(Node* node) {
    node->prev->next = node->next;
    node->next->prev = node->prev;
}

// The node's own links stay readable: the reset walks them.
void Seal(Node* node, bool sealed) {
    unsigned char* const from = reinterpret_cast<unsigned char*>(node) + sizeof(Node);
    const std::size_t bytes = node->bytes;
#if defined(STANDIN_ASAN)
    if (sealed)
        ASAN_POISON_MEMORY_REGION(from, bytes);
    else
        ASAN_UNPOISON_MEMORY_REGION(from, bytes);
#endif
#if defined(STANDIN_VALGRIND)
    if (sealed)
        (void)VALGRIND_MAKE_MEM_NOACCESS(from, bytes);
    else
        (void)VALGRIND_MAKE_MEM_DEFINED(from, bytes);
#endif
    (void)from;
    (void)bytes;
    (void)sealed;
}

// What an object's data holds is freed now: the leak check does not look for
// pointers in memory made unreadable.
template <class Object>
void EmptyData(Node* node) {
    decltype(Object::data) gone;
    std::swap(static_cast<Object*>(node)->data, gone);
}

void Retire(Node* node) {
    if (node->kind == world::Kind::Layer) EmptyData<LayerObject>(node);
    if (node->kind == world::Kind::Filter) EmptyData<FilterObject>(node);
    HandedOut& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    UnlinkLocked(node);
    LinkBefore(s.retired, node);
    Seal(node, true);
}

void Unlink(Node* node) {
    HandedOut& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    UnlinkLocked(node);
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
    node->bytes = bytes;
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
    layer->bytes = sizeof(LayerObject) - sizeof(Node);
    layer->data = data;
    Link(layer, world::Kind::Layer);
    world::Track(world::Kind::Layer, layer);
    return layer;
}

void* NewFilter(const FilterData& data) {
    FilterObject* filter = new FilterObject;
    filter->bytes = sizeof(FilterObject) - sizeof(Node);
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
    if (world::FastMode()) {
        Unlink(node);
        FreeNode(node);
    } else {
        Retire(node);
    }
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

namespace {

// Takes the list's nodes off it, as a chain ending in null.
Node* TakeAll(Node& head) {
    if (head.next == &head) return nullptr;
    Node* first = head.next;
    head.prev->next = nullptr;
    head.prev = &head;
    head.next = &head;
    return first;
}

void FreeChain(Node* node, bool sealed) {
    while (node) {
        Node* next = node->next;
        if (sealed) Seal(node, false);
        FreeNode(node);
        node = next;
    }
}

}  // namespace

void FreeAllHandedOut() {
    HandedOut& s = State();
    Node* held;
    Node* retired;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        held = TakeAll(s.head);
        retired = TakeAll(s.retired);
    }
    FreeChain(held, false);
    FreeChain(retired, true);
}

}  // namespace clayer
}  // namespace standin

// What the library asks of the host and of the allocator per case, printed as
// tab-separated lines "CASE  KEY  VALUE":
//
// - with the stand-ins journaling: the host calls of one call through the
//   library beside those of the direct side (hostCalls, directHostCalls,
//   sameHostCalls) and the calls themselves (calls: "name xN", in order of
//   first appearance); lists up to 10,000 entries;
// - in fast mode: the library's own allocations during one call (allocations,
//   bytes, peakBytes: most bytes of the library's alive at once during the
//   call; heapBytes: the allocator's chunks for them) and, for a list, the
//   least that a read can hold (lowerBound: one pointer and one wrapper per
//   entry).
//
// The library allocates through the nothrow forms of new and nothing else
// here does, so replacing those forms sees exactly the library's memory.
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

#include "VOKTParasolid.h"
#include "VOKTStandin.h"

#include "Cases.h"

namespace {

struct Allocations {
    bool counting = false;
    bool busy = false;  // inside the map's own allocations
    std::unordered_map<void*, std::size_t>* live = nullptr;
    std::size_t count = 0;
    std::size_t bytes = 0;
    std::size_t heapBytes = 0;
    std::size_t liveBytes = 0;
    std::size_t peakBytes = 0;
};

Allocations& Seen() {
    static Allocations seen;
    return seen;
}

void* Allocate(std::size_t bytes) noexcept {
    void* p = std::malloc(bytes ? bytes : 1);
    Allocations& a = Seen();
    if (p == nullptr || !a.counting || a.busy) return p;
    a.busy = true;
    (*a.live)[p] = bytes;
    a.busy = false;
    ++a.count;
    a.bytes += bytes;
    // A glibc chunk: the usable size and its one size word.
    a.heapBytes += malloc_usable_size(p) + sizeof(std::size_t);
    a.liveBytes += bytes;
    if (a.liveBytes > a.peakBytes) a.peakBytes = a.liveBytes;
    return p;
}

void Free(void* p) noexcept {
    Allocations& a = Seen();
    if (p != nullptr && a.counting && !a.busy) {
        a.busy = true;
        auto it = a.live->find(p);
        if (it != a.live->end()) {
            a.liveBytes -= it->second;
            a.live->erase(it);
        }
        a.busy = false;
    }
    std::free(p);
}

void StartCounting() {
    Allocations& a = Seen();
    a.busy = true;
    a.live = new std::unordered_map<void*, std::size_t>();
    a.busy = false;
    a.count = a.bytes = a.heapBytes = a.liveBytes = a.peakBytes = 0;
    a.counting = true;
}

void StopCounting() {
    Allocations& a = Seen();
    a.counting = false;
    delete a.live;
    a.live = nullptr;
}

void Print(const std::string& name, const char* key, const std::string& value) {
    std::printf("%s\t%s\t%s\n", name.c_str(), key, value.c_str());
}

void Print(const std::string& name, const char* key, std::size_t value) { Print(name, key, std::to_string(value)); }

// "name xN" for each function, in order of first call.
std::string Describe(const std::vector<std::string>& calls) {
    std::vector<std::string> order;
    std::map<std::string, std::size_t> counts;
    for (const std::string& call : calls) {
        if (counts[call]++ == 0) order.push_back(call);
    }
    std::string text;
    for (const std::string& call : order) {
        text += (text.empty() ? "" : ", ") + call + " x" + std::to_string(counts[call]);
    }
    return text;
}

// The journal's call names, as text.
std::vector<std::string> JournalTexts() {
    std::vector<std::string> texts;
    for (standin::CallName name : standin::JournalNames()) texts.push_back(name.text());
    return texts;
}

std::map<std::string, std::size_t> Tally(const std::vector<std::string>& calls) {
    std::map<std::string, std::size_t> counts;
    for (const std::string& call : calls) ++counts[call];
    return counts;
}

void ProbeHostCalls(const bench::Case& c) {
    standin::SetFastMode(false);
    standin::Reset();
    {
        std::unique_ptr<bench::Operation> op = c.make();
        standin::ClearJournal();
        op->Wrapper();
        std::vector<std::string> wrapper = JournalTexts();
        op->Tidy();
        standin::ClearJournal();
        op->Direct();
        std::vector<std::string> direct = JournalTexts();
        op->Tidy();
        Print(c.name, "hostCalls", wrapper.size());
        Print(c.name, "directHostCalls", direct.size());
        Print(c.name, "sameHostCalls", Tally(wrapper) == Tally(direct) ? "yes" : "no");
        Print(c.name, "calls", Describe(wrapper));
    }
    std::vector<std::string> errors = standin::Errors();
    Print(c.name, "hostErrors", errors.size());
    for (const std::string& error : errors) std::fprintf(stderr, "%s: %s\n", c.name.c_str(), error.c_str());
    standin::Reset();
}

void ProbeAllocations(const bench::Case& c) {
    standin::SetFastMode(true);
    standin::Reset();
    std::unique_ptr<bench::Operation> op = c.make();
    op->Wrapper();
    op->Tidy();
    StartCounting();
    op->Wrapper();
    Allocations a = Seen();
    StopCounting();
    op->Tidy();
    Print(c.name, "allocations", a.count);
    Print(c.name, "bytes", a.bytes);
    Print(c.name, "peakBytes", a.peakBytes);
    Print(c.name, "heapBytes", a.heapBytes);
    if (c.group == bench::Group::List) {
        bool filters = c.name.find("layerfilters") != std::string::npos;
        std::size_t wrapper = filters ? sizeof(VOKTParasolidLayerFilter) : sizeof(VOKTParasolidLayer);
        bool read = c.name.find("_get_") != std::string::npos;
        Print(c.name, "lowerBound", read ? static_cast<std::size_t>(c.entries) * (sizeof(void*) + wrapper) : 0);
    }
}

}  // namespace

void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept { return Allocate(bytes); }
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept { return Allocate(bytes); }
void operator delete(void* p) noexcept { Free(p); }
void operator delete[](void* p) noexcept { Free(p); }
void operator delete(void* p, std::size_t) noexcept { Free(p); }
void operator delete[](void* p, std::size_t) noexcept { Free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Free(p); }

int main() {
    for (const bench::Case& c : bench::AllCases()) {
        if (c.entries <= 10000) ProbeHostCalls(c);
        ProbeAllocations(c);
    }
    std::fflush(stdout);
    return 0;
}

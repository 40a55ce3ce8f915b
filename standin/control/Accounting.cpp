#include <algorithm>
#include <sstream>

#include "State.h"

namespace standin {

using detail::Lock;
using detail::S;
using world::Kind;

namespace world {

void Track(Kind kind, const void* p) {
    // Null is never entered, so a creation that yielded nothing needs no check before calling
    // this.
    if (FastMode() || !p) return;
    Lock lock(S().mutex);
    S().live[p] = kind;
    // An allocator may hand out a freed address again. Dropping the old release keeps an address
    // in at most one of the two maps.
    S().released.erase(p);
}

// True means the caller may go on and release p. Releasing one layer twice gives true, then false
// with the error "released already". Fast mode answers true without looking.
bool Untrack(Kind kind, const void* p, CallName where) {
    if (FastMode()) return true;
    detail::State& s = S();
    Lock lock(s.mutex);
    auto it = s.live.find(p);
    // The kind must match too. On a mismatch the entry stays live, so a later release with the
    // right kind still succeeds.
    if (it != s.live.end() && it->second == kind) {
        s.live.erase(it);
        s.released[p] = kind;
        return true;
    }
    std::string why;
    if (it != s.live.end()) {
        why = "live as a " + detail::KindName(it->second) + ", not a " + detail::KindName(kind);
    } else if (s.released.count(p)) {
        why = "released already";
    } else {
        why = "unknown";
    }
    // Appended directly, since RecordError would lock the mutex this function already holds.
    s.errors.push_back(std::string(where.text()) + ": " + detail::KindName(kind) + " " + detail::Hex(p) + " " + why);
    return false;
}

bool IsTracked(Kind kind, const void* p) {
    // Nothing is tracked in fast mode, so every address has to pass here or each use of a handle
    // would look wrong.
    if (FastMode()) return true;
    Lock lock(S().mutex);
    auto it = S().live.find(p);
    return it != S().live.end() && it->second == kind;
}

void RecordError(const std::string& text) {
    Lock lock(S().mutex);
    S().errors.push_back(text);
}

}  // namespace world

// Counts addresses by kind. A new Kind needs its own case here, or its objects are left out of the
// totals.
Live LiveObjects() {
    Lock lock(S().mutex);
    Live n = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (const auto& entry : S().live) {
        switch (entry.second) {
            case Kind::Layer: ++n.layers; break;
            case Kind::Filter: ++n.filters; break;
            case Kind::LayerArray: ++n.layerArrays; break;
            case Kind::FilterArray: ++n.filterArrays; break;
            // Both character widths share one counter: two String8 and one String16 give strings =
            // 3.
            case Kind::String8:
            case Kind::String16: ++n.strings; break;
            case Kind::Token: ++n.tokens; break;
            case Kind::VisuHandle: ++n.visuHandles; break;
            case Kind::VisuPayload: ++n.visuPayloads; break;
            case Kind::Value: ++n.values; break;
            case Kind::ImportResult: ++n.importResults; break;
        }
    }
    return n;
}

std::string DescribeLive() {
    Lock lock(S().mutex);
    if (S().live.empty()) return "nothing";
    std::vector<std::string> lines;
    for (const auto& entry : S().live) lines.push_back(detail::KindName(entry.second) + " " + detail::Hex(entry.first));
    // Sorting the finished texts makes the order depend on kind name and address text, not on how
    // the map iterates.
    std::sort(lines.begin(), lines.end());
    std::ostringstream text;
    for (std::size_t i = 0; i < lines.size(); ++i) text << (i ? ", " : "") << lines[i];
    return text.str();
}

// The list is copied while the lock is held, so errors recorded later do not change what the
// caller reads.
std::vector<std::string> Errors() {
    Lock lock(S().mutex);
    return S().errors;
}

// Unlike world::IsTracked, this has no fast mode shortcut: an address absent from the ledger gives
// false.
bool IsLiveLayer(void* handle) {
    Lock lock(S().mutex);
    auto it = S().live.find(handle);
    return it != S().live.end() && it->second == Kind::Layer;
}

bool IsLiveFilter(void* handle) {
    Lock lock(S().mutex);
    auto it = S().live.find(handle);
    return it != S().live.end() && it->second == Kind::Filter;
}

namespace detail {

// Takes no lock itself, so the caller must keep other threads away from the state while the three
// containers are emptied.
void ForgetAccounting() {
    S().live.clear();
    S().released.clear();
    S().errors.clear();
}

}  // namespace detail
}  // namespace standin

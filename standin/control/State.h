// The one world state behind the control interface and World.h. Internal to
// VOKTStandin.
#ifndef VOKTSTANDIN_STATE_H
#define VOKTSTANDIN_STATE_H

#include <atomic>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "World.h"

namespace standin {
namespace detail {

struct PendingScript {
    CallName name;
    int remaining;  // calls of name still to come before it fires
    Fault fault;
};

struct Payload {
    std::string text;
};

struct State {
    // Recursive: reset hooks and HostException call back into the world.
    std::recursive_mutex mutex;
    std::atomic<bool> fast{false};

    std::vector<Call> journal;

    std::map<std::size_t, Fault> injected;
    std::vector<PendingScript> scripted;
    std::map<CallName, Fault> always;
    std::size_t fired = 0;

    const void* lastThrown = nullptr;
    std::size_t throwCount = 0;

    std::unordered_map<const void*, world::Kind> live;
    std::unordered_map<const void*, world::Kind> released;
    std::vector<std::string> errors;

    std::vector<void (*)()> resetHooks;

    std::vector<std::unique_ptr<world::DocumentRecord>> documents;
    std::unordered_set<const world::DocumentRecord*> documentSet;

    std::unordered_set<Payload*> payloads;
    // Freed since the reset: kept, so that no payload's address comes back.
    std::vector<Payload*> retiredPayloads;
    const void* (*visuDataReader)(const VOKTopVisuData&) = nullptr;
};

// Never destroyed: libraries unloaded after this one may still reach it.
State& S();
using Lock = std::lock_guard<std::recursive_mutex>;

std::string KindName(world::Kind kind);
std::string Hex(const void* p);

// For Reset, with the lock held.
void ForgetJournalAndScripts();
void ForgetAccounting();
void FreeAllDocuments();
void FreeAllPayloads();

}  // namespace detail
}  // namespace standin

#endif

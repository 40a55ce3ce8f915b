#include "State.h"

#include <algorithm>
#include <exception>

namespace standin {

using detail::Lock;
using detail::S;

void ScriptFault(CallName name, const Fault& f, int occurrence) {
    Lock lock(S().mutex);
    // Occurrences count from now on, and values below 1 become 1. With 2, the next call of the
    // name passes and the one after it gets the fault.
    S().scripted.push_back({name, std::max(occurrence, 1), f});
}

void ScriptAlways(CallName name, const Fault& f) {
    Lock lock(S().mutex);
    // One standing fault per name: a later one replaces it. It is not used up by firing and stays
    // until ClearScripts.
    S().always[name] = f;
}

void InjectAtCall(std::size_t index, const Fault& f) {
    Lock lock(S().mutex);
    // The index is a zero-based journal position, whatever function is called there. A second
    // fault for the same position replaces the first.
    S().injected[index] = f;
}

void ClearScripts() {
    Lock lock(S().mutex);
    S().injected.clear();
    S().scripted.clear();
    S().always.clear();
}

std::size_t FaultsFired() {
    Lock lock(S().mutex);
    return S().fired;
}

namespace world {
namespace {

// Journals the call and picks its fault: a fault injected at its position,
// else a script whose occurrence has come (the one scripted last wins), else
// a standing script. Every pending script of the name counts the call, even
// when a stronger fault takes it.
Armed Journaled(CallName name, std::initializer_list<std::uintptr_t> words, std::initializer_list<std::string> texts,
                bool mayThrow) {
    // The fault is only a placeholder while armed is false.
    Armed armed = {false, Fault::Fail()};
    if (FastMode()) return armed;
    detail::State& s = S();
    Lock lock(s.mutex);
    // Read before the push, so the first call in an empty journal has position 0.
    std::size_t position = s.journal.size();
    s.journal.push_back(Call{name, std::vector<std::uintptr_t>(words), std::vector<std::string>(texts)});

    bool scriptDue = false;
    Fault script = Fault::Fail();
    for (auto it = s.scripted.begin(); it != s.scripted.end();) {
        // The name test comes first, so calls of other names do not count down. Scripts at 1 and 2
        // for one name fire on its first and second call: the first is erased when due, the other
        // drops to 1.
        if (it->name == name && --it->remaining == 0) {
            scriptDue = true;
            script = it->fault;
            it = s.scripted.erase(it);
        } else {
            ++it;
        }
    }

    auto injected = s.injected.find(position);
    if (injected != s.injected.end()) {
        armed = {true, injected->second};
        s.injected.erase(injected);
    } else if (scriptDue) {
        armed = {true, script};
    } else {
        auto always = s.always.find(name);
        if (always != s.always.end()) armed = {true, always->second};
    }

    // A Throw fault that may not throw here is dropped, not replaced by a weaker one. If it was
    // injected or scripted it is already used up, and it does not count as fired.
    if (armed.armed && armed.fault.kind == FaultKind::Throw && !mayThrow) armed.armed = false;
    if (armed.armed) ++s.fired;
    return armed;
}

}  // namespace

Armed Enter(CallName name, std::initializer_list<std::uintptr_t> words, std::initializer_list<std::string> texts) {
    Armed armed = Journaled(name, words, texts, true);
    // Thrown after Journaled has returned, so the call is in the journal and the mutex is free
    // again.
    if (armed.is(FaultKind::Throw)) throw HostException(armed.fault.code);
    return armed;
}

Armed EnterNoThrow(CallName name, std::initializer_list<std::uintptr_t> words,
                   std::initializer_list<std::string> texts) {
    return Journaled(name, words, texts, false);
}

Armed EnterRelease(CallName name, std::initializer_list<std::uintptr_t> words,
                   std::initializer_list<std::string> texts) {
    // A release may run from a destructor during unwinding, where a second exception leaving that
    // destructor would end the program. A Throw fault is allowed only when no exception is in
    // flight.
    return Journaled(name, words, texts, std::uncaught_exceptions() == 0);
}

// Separate from EnterRelease so that the object can be released before the exception leaves. The
// caller passes on the Armed value it got there.
void FinishRelease(const Armed& armed) {
    if (armed.is(FaultKind::Throw)) throw HostException(armed.fault.code);
}

void RecordNullRelease(CallName where) {
    if (!FastMode()) RecordError(std::string(where.text()) + ": null released");
}

}  // namespace world
}  // namespace standin

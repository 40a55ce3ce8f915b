// What the scenarios share: sentinels for the caller's variables, readers of
// the operation's journal, and the rules that several operations follow.
#ifndef VOKTP_TESTS_FAULTS_SCENARIOKIT_H
#define VOKTP_TESTS_FAULTS_SCENARIOKIT_H

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Sweep.h"
#include "support/JournalWords.h"
#include "support/PrivateReach.h"
#include "VOKTParasolid.h"

namespace sweep {

// A result that no operation answers: the operation did not return.
constexpr long kUnset = 0x7E7E7E7E;
constexpr int kSentinel = -424242;

// An address that no library call hands out, for the caller's pointers.
template <class T>
T* SentinelPointer() {
    static unsigned char storage[64];
    return reinterpret_cast<T*>(storage);
}

// The calls of function within the operation, in order.
inline std::vector<standin::Call> CallsIn(const Run& run, standin::CallName function) {
    return ::CallsIn(run.OpCalls(), function);
}
bool Called(const Run& run, standin::CallName function);
// Noted word of the only call of function in the operation (0 if none).
std::uintptr_t HandedOutBy(const Run& run, standin::CallName function, std::size_t received);

// The answer of a forwarding operation: ResultSuccess exactly when the C
// layer answered true, which it does (clean) unless the injection failed it.
long Forwarded(const Run& run, standin::CallName function, bool answersTrue = true);

// For a C-layer function that writes the caller's variable itself: garbage
// when the injection failed it with a write, the caller's value when it
// failed it without one, else what the C layer holds.
template <class T>
T WrittenBy(const Run& run, standin::CallName function, T before, T garbage, T value) {
    if (run.FailsWriting(function)) return garbage;
    if (run.Fails(function)) return before;
    return value;
}

// A forwarding operation without out-parameters, on a fresh Fixture: its
// result is the C layer's answer.
template <class Fixture>
Scenario SetterScenario(const char* family, const char* name, standin::CallName function,
                        std::function<VOKTResult(Fixture&)> call) {
    return {family, name, [=](Run& run) {
                Fixture f;
                VOKTResult result(kUnset);
                if (!run.Op([&] { result = call(f); })) return;
                run.ExpectCode(result, Forwarded(run, function), "result");
            }};
}

// A forwarding read, on the subject (a layer or a filter) of a fresh Fixture,
// whose out-parameter the C layer writes itself: before a throw it is as it
// was, afterwards as WrittenBy says.
template <class Fixture, class Subject, class T>
Scenario GetterScenario(const char* family, const char* name, standin::CallName function, T before, T garbage, T value,
                        Subject Fixture::*subject, std::function<VOKTResult(const Subject&, T&)> call) {
    return {family, name, [=](Run& run) {
                Fixture f;
                T out = before;
                VOKTResult result(kUnset);
                if (!run.Op([&] { result = call(f.*subject, out); })) {
                    run.Expect(out == before, "the out-parameter written before a throw");
                    return;
                }
                run.ExpectCode(result, Forwarded(run, function), "result");
                run.Expect(out == WrittenBy(run, function, before, garbage, value), "the out-parameter");
            }};
}

// What a new layer or filter holds: exactly the object that its C-layer call
// handed out, or none.
template <class Wrapper>
void CheckNewWrapper(Run& run, const std::optional<Wrapper>& wrapper, standin::CallName function,
                     std::size_t received) {
    if (!wrapper) return;
    run.ExpectEq(W(wrapper->GetData()), HandedOutBy(run, function, received), "the new wrapper's handle");
}

// The lifecycle scenarios that layers and layer filters share: the default
// and the copy constructor, assignment (to itself too), SetData with null, with the handle held and with a new handle,
// and the private Init and Copy on a wrapper that holds an object. A Kind says
// what they need:
//
//   struct Kind {
//       using Wrapper = ...;
//       using Fixture = ...;                        // holds a wrapper with an object
//       static constexpr const char* family = ...;  // the scenarios' family
//       static constexpr const char* what = ...;    // "layer", "filter"
//       static constexpr const char* copyName = ...;
//       static constexpr standin::CallName create = ..., copy = ...;
//       static Wrapper& Subject(Fixture&);
//       static void* Create();                      // a new handle from the C layer
//       static void Init(Wrapper&);
//       static void Copy(Wrapper& target, const Wrapper& source);
//   };
template <class Kind>
void AddSharedLifecycle(std::vector<Scenario>& all) {
    using Wrapper = typename Kind::Wrapper;
    using Fixture = typename Kind::Fixture;
    const std::string what = Kind::what;
    all.push_back({Kind::family, "default constructor", [](Run& run) {
                       std::optional<Wrapper> wrapper;
                       run.Op([&] { wrapper.emplace(); });
                       CheckNewWrapper(run, wrapper, Kind::create, 0);
                   }});
    all.push_back({Kind::family, "copy constructor", [](Run& run) {
                       Fixture f;
                       void* const source = Kind::Subject(f).GetData();
                       std::optional<Wrapper> copy;
                       run.Op([&] { copy.emplace(Kind::Subject(f)); });
                       run.Expect(Kind::Subject(f).GetData() == source, "the source's handle changed");
                       CheckNewWrapper(run, copy, Kind::copy, 2);
                       if (copy && copy->GetData() != nullptr)
                           run.Expect(copy->GetData() != source, "the copy shares its source's handle");
                   }});
    for (bool self : {false, true}) {
        all.push_back({Kind::family, self ? "assignment to itself" : "assignment", [self, what](Run& run) {
                           Fixture f;
                           Wrapper target;
                           Wrapper& source = self ? target : Kind::Subject(f);
                           void* const held = target.GetData();
                           void* const sourceHeld = source.GetData();
                           Wrapper* answered = nullptr;
                           const bool done = run.Op([&] { answered = &(target = source); });
                           run.Expect(target.GetData() == held && source.GetData() == sourceHeld,
                                      "an assignment changed a handle");
                           if (done) run.Expect(answered == &target, "the assignment answers another " + what);
                       }});
    }
    struct Adoption {
        const char* name;
        int which;  // 0: null, 1: the handle held, 2: a new handle
    };
    for (Adoption a : {Adoption{"SetData with null", 0}, Adoption{"SetData with the handle held", 1},
                       Adoption{"SetData with a new handle", 2}}) {
        all.push_back({Kind::family, a.name, [a](Run& run) {
                           Wrapper wrapper;
                           void* const held = wrapper.GetData();
                           void* const given = a.which == 0 ? nullptr : a.which == 1 ? held : Kind::Create();
                           run.Op([&] { wrapper.SetData(given); });
                           run.Expect(wrapper.GetData() == (a.which == 2 ? given : held), "the handle held");
                       }});
    }
    // A new object from the C layer takes the old one's place, a null keeps
    // it; a copy in place leaves the variable as it was and notes nothing.
    all.push_back({Kind::family, "Init on a " + what + " with an object", [](Run& run) {
                       Wrapper wrapper;
                       void* const held = wrapper.GetData();
                       run.Op([&] { Kind::Init(wrapper); });
                       const std::uintptr_t made = HandedOutBy(run, Kind::create, 0);
                       run.ExpectEq(W(wrapper.GetData()), made != 0 ? made : W(held), "the handle held");
                   }});
    all.push_back({Kind::family, std::string(Kind::copyName) + " on a " + what + " with an object", [](Run& run) {
                       Fixture f;
                       Wrapper target;
                       void* const held = target.GetData();
                       run.Op([&] { Kind::Copy(target, Kind::Subject(f)); });
                       const std::uintptr_t made = HandedOutBy(run, Kind::copy, 2);
                       run.ExpectEq(W(target.GetData()), made != 0 ? made : W(held), "the handle held");
                   }});
}

// The host's own combination of two codes (VOKTResult::operator&=).
long Combined(long host, long copy);

// The rules of a name handed over (layer and layer filter, both widths): a
// new buffer of the caller's with the name and its terminator only on
// ResultSuccess, which needs a string from the getter and memory for the
// copy; the C layer's string released once exactly when it handed one out;
// otherwise the caller's pointer untouched. Frees what was handed over.
template <class Unit>
void CheckNameHandOver(Run& run, const VOKTResult& result, Unit* name, Unit* before, standin::CallName getter,
                       standin::CallName release, const std::vector<Unit>& expected) {
    const bool handedString = !run.Fails(getter) && !run.Nulls(getter);
    const bool success = handedString && !run.AnyAllocationFailed();
    run.ExpectCode(result, success ? ResultSuccess : ResultFailure, "result");
    const std::uintptr_t text = HandedOutBy(run, getter, 2);
    const std::vector<standin::Call> released = CallsIn(run, release);
    if (handedString) {
        run.Expect(released.size() == 1 && released[0].words.at(0) == text, "the C layer's string released once");
    } else {
        run.Expect(released.empty(), "a release with no string handed out");
    }
    if (!success) {
        run.Expect(name == before, "the caller's name pointer written on failure");
        return;
    }
    run.Expect(name != before && W(name) != text, "the name is not a buffer of the caller's");
    std::vector<Unit> units;
    for (std::size_t i = 0; i <= expected.size(); ++i) units.push_back(name[i]);
    std::vector<Unit> terminated = expected;
    terminated.push_back(0);
    run.Expect(units == terminated, "the name handed over differs");
    delete[] name;
}

}  // namespace sweep

#endif

// The four functions over the global lists, for both kinds of list.
#include "ScenarioKit.h"
#include "support/GlobalListKinds.h"

namespace sweep {
namespace {

using LayerList = LayerKind;
using LayerFilterList = LayerFilterKind;

// Puts n entries in the global list, through the library, before the
// operation runs.
template <class Kind>
void FillGlobalList(int n) {
    std::vector<typename Kind::Wrapper*> wrappers;
    for (int i = 0; i < n; ++i) wrappers.push_back(new typename Kind::Wrapper());
    typename Kind::Wrapper** list = wrappers.data();
    Kind::Write(n, list);
    for (typename Kind::Wrapper* w : wrappers) delete w;
}

// The handle the C layer's read handed out at position i (0 for a null one).
std::uintptr_t HandleAt(const Run& run, standin::CallName get, int i) {
    std::vector<standin::Call> calls = CallsIn(run, get);
    if (calls.empty()) return 0;
    return Noted(calls[0], 3 + static_cast<std::size_t>(i));
}

// A read of n entries. The rules: false, nothing written by the library, for
// a failed read and for no memory for the pointer array; true with the
// array untouched for a read that handed out no array or no entries; else a
// new array of n entries, each a new wrapper that owns the handle at its
// position, or an empty object of its own for a null handle, or null when
// the wrapper could not be allocated. A throw from a wrapper's constructor
// leaves the array and the wrappers made before it with the caller.
template <class Kind>
Scenario Read(const char* name, int n) {
    return {"global lists", std::string(Kind::read) + " " + name, [n](Run& run) {
                using Wrapper = typename Kind::Wrapper;
                FillGlobalList<Kind>(n);
                int count = kSentinel;
                Wrapper** const before = SentinelPointer<Wrapper*>();
                Wrapper** list = before;
                bool answer = false;
                const bool done = run.Op([&] { answer = Kind::Read(&count, &list); });

                const bool read = !run.Fails(Kind::get) && !(run.Threw() && run.FaultAt(Kind::get, standin::FaultKind::Throw));
                const bool counted = run.FaultAt(Kind::get, standin::FaultKind::Count);  // 0 or less
                const bool handsOut = read && !run.Nulls(Kind::get) && !counted && n > 0;
                const bool array = handsOut && !run.AllocationFailed(1);
                if (done) {
                    run.Expect(answer == (read && !(handsOut && run.AllocationFailed(1))), "the answer");
                    const int written = counted ? int(run.CodeAt(Kind::get)) : n;
                    run.ExpectEq(count, read ? written : run.FailsWriting(Kind::get) ? int(kGarbage) : kSentinel,
                                 "the count");
                }
                if (!done && run.FaultAt(Kind::get, standin::FaultKind::Throw))
                    run.Expect(count == kSentinel, "the count written before a throw");
                // No release of a null handle: a null entry is no object.
                for (const standin::Call& released : CallsIn(run, Kind::release))
                    run.Expect(released.words.at(0) != 0, "a null handle released");
                run.Expect((list != before) == array, array ? "no array handed out" : "the array pointer written");
                if (list == before) return;

                // Entry i: made unless its allocation failed; made entries each
                // ran one create, in order.
                std::vector<standin::Call> creates;
                std::vector<std::size_t> createdAt;  // journal positions of the creates
                for (std::size_t p = 0; p < run.OpCalls().size(); ++p) {
                    if (run.OpCalls()[p].name != Kind::create) continue;
                    creates.push_back(run.OpCalls()[p]);
                    createdAt.push_back(p);
                }
                // A release that threw (a wrapper's fresh object, or a handle no
                // wrapper took) ends the loop: no entry is made after it.
                const std::size_t none = run.OpCalls().size();
                std::size_t releaseThrewAt = none;
                for (const HostFault& h : run.injection().host)
                    if (run.Threw() && h.function == Kind::release && h.fault.kind == standin::FaultKind::Throw)
                        releaseThrewAt = h.position;
                std::size_t created = 0;
                bool stopped = false;  // a constructor or a release threw: no entry after it
                for (int i = 0; i < n; ++i) {
                    Wrapper* entry = list[i];
                    const std::string at = " at entry " + std::to_string(i);
                    if (stopped || run.AllocationFailed(2 + i)) {
                        run.Expect(entry == nullptr, "an entry where none was made" + at);
                        delete entry;
                        continue;
                    }
                    if (created >= creates.size() || createdAt[created] > releaseThrewAt) {
                        if (releaseThrewAt != none) {
                            run.Expect(entry == nullptr, "an entry after a release that threw" + at);
                            stopped = true;
                            delete entry;
                            continue;
                        }
                        run.Expect(false, "no constructor ran" + at);
                        break;
                    }
                    const standin::Call& create = creates[created++];
                    if (run.Threw() &&
                        int(created - 1) == run.FaultedOccurrence(Kind::create, standin::FaultKind::Throw)) {
                        run.Expect(entry == nullptr, "an entry for a constructor that threw" + at);
                        stopped = true;
                        delete entry;
                        continue;
                    }
                    run.Expect(entry != nullptr, "no wrapper" + at);
                    if (entry == nullptr) continue;
                    const std::uintptr_t handle = HandleAt(run, Kind::get, i);
                    run.ExpectEq(W(entry->GetData()), handle != 0 ? handle : Noted(create, 0), "the handle" + at);
                    delete entry;
                }
                delete[] list;
            }};
}

template <class Kind>
Scenario ReadWithNull(bool countMissing) {
    return {"global lists", std::string(Kind::read) + (countMissing ? " with no count" : " with no array"),
            [countMissing](Run& run) {
                using Wrapper = typename Kind::Wrapper;
                FillGlobalList<Kind>(2);
                int count = kSentinel;
                Wrapper** list = SentinelPointer<Wrapper*>();
                bool answer = true;
                run.Op([&] { answer = countMissing ? Kind::Read(nullptr, &list) : Kind::Read(&count, nullptr); });
                run.Expect(!answer && run.OpCalls().empty(), "a read with a null argument went on");
                run.Expect(count == kSentinel && list == SentinelPointer<Wrapper*>(), "the caller's variables written");
            }};
}

// A write: false, with the C layer's list not asked to change, without a
// handle array or a caller's array; otherwise the replace answer unchanged.
// The caller's array and wrappers never change.
template <class Kind>
Scenario Write(const char* name, int count, bool callersArray) {
    return {"global lists", std::string(Kind::write) + " " + name, [count, callersArray](Run& run) {
                using Wrapper = typename Kind::Wrapper;
                Wrapper first;
                Wrapper second;
                Wrapper* wrappers[2] = {&first, &second};
                void* const handles[2] = {first.GetData(), second.GetData()};
                Wrapper** const given = callersArray ? wrappers : nullptr;
                Wrapper** list = given;
                bool answer = false;
                const bool done = run.Op([&] { answer = Kind::Write(count, list); });
                run.Expect(list == given && first.GetData() == handles[0] && second.GetData() == handles[1],
                           "the caller's array or wrappers changed");
                if (!done) return;
                const bool replaced = callersArray && !run.Nulls(Kind::makeArray);
                run.Expect(Called(run, Kind::set) == replaced, "the replace function called or not called");
                run.Expect(answer == (replaced && !run.Fails(Kind::set)), "the answer");
            }};
}

template <class Kind>
void AddAll(std::vector<Scenario>& all) {
    all.push_back(Read<Kind>("of three", 3));
    all.push_back(Read<Kind>("of an empty list", 0));
    all.push_back(ReadWithNull<Kind>(true));
    all.push_back(ReadWithNull<Kind>(false));
    all.push_back(Write<Kind>("of two", 2, true));
    all.push_back(Write<Kind>("of none", 0, true));
    all.push_back(Write<Kind>("with no array", 2, false));
}

}  // namespace

std::vector<Scenario> GlobalListScenarios() {
    std::vector<Scenario> all;
    AddAll<LayerList>(all);
    AddAll<LayerFilterList>(all);
    return all;
}

}  // namespace sweep

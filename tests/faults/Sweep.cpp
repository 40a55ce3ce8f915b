/*
 * Runs one operation many times, each time on a fresh host with another injection, and reports
 * broken rules as test failures. SweepScenario begins with a clean run, whose recorded host calls
 * are the places for single faults; the courses of later runs supply the places for pairs. RunOnce
 * resets the host, runs the scenario's body and then checks the invariants. The body must call
 * Run::Op once: it arms the faults, catches what is thrown and keeps the journal. Verdicts gather
 * in the Run until RunOnce reports them.
 */
#include "Sweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "FaultMenu.h"
#include "Invariants.h"
#include "VOKTParasolid.h"

#if defined(VOKTP_ALLOC_FAULTS)
#include "support/AllocFaults.h"
#endif

namespace call = standin::call;

namespace sweep {
namespace {

const char* KindName(standin::FaultKind kind) {
    switch (kind) {
        case standin::FaultKind::Fail: return "Fail";
        case standin::FaultKind::Null: return "Null";
        case standin::FaultKind::NullEntry: return "NullEntry";
        case standin::FaultKind::CopyInPlace: return "CopyInPlace";
        case standin::FaultKind::Code: return "Code";
        case standin::FaultKind::Throw: return "Throw";
        case standin::FaultKind::Count: return "Count";
        case standin::FaultKind::SwapArray: return "SwapArray";
    }
    return "?";
}

// Without VOKTP_ALLOC_FAULTS the request is dropped and DisarmAllocations answers 0, so
// AllocationFailed is false for every k from 1 up.
void ArmAllocations(int failing) {
#if defined(VOKTP_ALLOC_FAULTS)
    allocfaults::FailNth(failing);  // 0: none fails; the count starts afresh either way
#else
    (void)failing;
#endif
}

std::size_t DisarmAllocations() {
#if defined(VOKTP_ALLOC_FAULTS)
    const int made = allocfaults::Count();
    allocfaults::Disarm();
    return static_cast<std::size_t>(made);
#else
    return 0;
#endif
}

// The one host object that may stay alive after a run: a visualization
// handle that the C layer handed out and that no import result took, because
// the import result's constructor or its SetImpl threw. The library hands such
// a handle only to an import result and has no way to release it; it stays
// the host's.
standin::Live ExpectedLive(const Run& run) {
    // All counts start at zero: unless the exception below applies, nothing of the host's may
    // outlive the run.
    standin::Live live = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    if (run.FaultAt(call::VOKTopVisuImportResult_Constructor, standin::FaultKind::Throw) ||
        run.FaultAt(call::VOKTopObject_SetImpl, standin::FaultKind::Throw)) {
        for (const standin::Call& call : run.OpCalls()) {
            // The third word is the handle handed out, and 0 there means that none was. The size
            // is tested first because words may be shorter. The count is set to 1, not added to,
            // so several such calls still excuse a single handle.
            if (call.name == call::VOKTCParasolidDocumentVisuData_GetVisualizationData && call.words.size() > 2 &&
                call.words[2] != 0)
                live.visuHandles = 1;
        }
    }
    return live;
}

#if defined(VOKTP_ALLOC_FAULTS)
bool IsLibraryBlock(const void* p) { return allocfaults::IsLive(p); }
#endif

// A run's outcome, for the runs that build on it.
struct Outcome {
    std::vector<standin::Call> course;  // the operation's host calls
    std::size_t allocations = 0;        // the operation's allocations
};

// One run on a fresh host: the scenario, then the invariants. True when it
// found nothing.
bool RunOnce(const Scenario& scenario, const Injection& injection, Outcome* outcome) {
    standin::Reset();
#if defined(VOKTP_ALLOC_FAULTS)
    allocfaults::Reset();
#endif
    Run run(injection);
    scenario.body(run);
    // Without an operation the course would be empty, nothing would be injected, and the scenario
    // would pass untested.
    if (!run.Ran()) run.Expect(false, "the scenario never ran its operation");

    // Read after the body has returned and its local objects are destroyed. Op cleared the journal
    // just before the operation, so this covers the operation and the destructors after it, but
    // not the setup.
    const std::vector<standin::Call> journal = standin::Journal();
    for (const std::string& f : DeactivationFindings(journal)) run.Expect(false, f);
    // A record is left to the host only where a host fault made its answers
    // tell nothing, one per fault at most.
    std::vector<std::string> left;
#if defined(VOKTP_ALLOC_FAULTS)
    const std::size_t leftRecords = FreeLeftRecords(run.Offered(), &IsLibraryBlock, left);
#else
    const std::size_t leftRecords = FreeLeftRecords(run.Offered(), nullptr, left);
#endif
    for (const std::string& f : left) run.Expect(false, f);
    // Only host faults give an allowance: when just an allocation fails, host.size() is 0 and a
    // single record left is already a finding.
    if (leftRecords > injection.host.size())
        run.Expect(false, "records left to the host: " + std::to_string(leftRecords));
    for (const std::string& f : HostFindings(ExpectedLive(run))) run.Expect(false, f);
#if defined(VOKTP_ALLOC_FAULTS)
    // Comes after FreeLeftRecords, so that a record it has freed is not counted here a second
    // time.
    if (allocfaults::Live() != 0)
        run.Expect(false, "library allocations left alive: " + std::to_string(allocfaults::Live()));
#endif
    for (const std::string& f : run.findings())
        ADD_FAILURE() << scenario.family << " / " << scenario.name << ", " << Describe(injection) << ": " << f;
    // The runs with two injections pass null, as nothing builds on their course.
    if (outcome != nullptr) {
        outcome->course = run.OpCalls();
        outcome->allocations = run.AllocationsMade();
    }
    // The next run, or another test, must not meet objects or scripts from this one. The findings
    // stay readable, since run holds them itself.
    standin::Reset();
#if defined(VOKTP_ALLOC_FAULTS)
    allocfaults::Reset();
#endif
    return run.findings().empty();
}

// The host faults that the call at position of a run's course can take.
std::vector<HostFault> HostFaultsAt(const Scenario& scenario, const std::vector<standin::Call>& course,
                                    std::size_t position, bool& known) {
    std::vector<HostFault> all;
    std::vector<standin::Fault> faults;
    known = FaultsFor(course[position], position, faults);
    // Only Throw is dropped for these functions; their calls still take the other kinds of fault.
    const bool neverThrows = std::find(scenario.neverThrows.begin(), scenario.neverThrows.end(),
                                       course[position].name) != scenario.neverThrows.end();
    for (const standin::Fault& fault : faults) {
        if (neverThrows && fault.kind == standin::FaultKind::Throw) continue;
        HostFault h;
        h.position = position;
        // The name is kept beside the position so that Op can check that the faulted run really
        // made this call there.
        h.function = course[position].name;
        h.fault = fault;
        all.push_back(h);
    }
    return all;
}

}  // namespace

// A failing call 3 that writes, together with the second allocation, reads "Fail writing garbage
// at call 3 (name) and allocation 2 fails".
std::string Describe(const Injection& injection) {
    std::ostringstream text;
    const char* sep = "";
    for (const HostFault& h : injection.host) {
        text << sep << KindName(h.fault.kind);
        if (h.fault.kind == standin::FaultKind::Fail && h.fault.writeOut) text << " writing garbage";
        if (h.fault.kind == standin::FaultKind::Null && h.fault.writeOut) text << " record of the type";
        if (h.fault.kind == standin::FaultKind::NullEntry) text << "(" << h.fault.index << ")";
        if (h.fault.kind == standin::FaultKind::Code) text << "(" << std::hex << h.fault.code << ")";
        if (h.fault.kind == standin::FaultKind::Count || h.fault.kind == standin::FaultKind::SwapArray)
            text << "(" << h.fault.code << ")";
        // The stream stays in hex after a Code fault; without std::dec, position 10 would print as
        // "a".
        text << std::dec << " at call " << h.position << " (" << h.function << ")";
        sep = " and ";
    }
    if (injection.allocation != 0) text << sep << "allocation " << injection.allocation << " fails";
    if (injection.host.empty() && injection.allocation == 0) text << "clean";
    return text.str();
}

// Position 3 gives 0x7E03, so the id of a caught exception tells which call threw it.
long ThrowId(std::size_t position) { return 0x7E00 + static_cast<long>(position); }

Run::Run(const Injection& injection) : injection_(injection) {}

bool Run::Op(const std::function<void()>& operation) {
    if (ran_) Expect(false, "the scenario runs its operation twice");
    ran_ = true;
    // The setup's records must be noted before the journal is cleared, or RunOnce could not
    // account for them afterwards.
    NoteOfferedRecords(standin::Journal(), offered_);
    // From here the journal's index 0 is the operation's first call, which is what the injected
    // positions count from.
    standin::ClearJournal();
    bool throwInjected = false;
    for (const sweep::HostFault& h : injection_.host) {
        standin::InjectAtCall(h.position, h.fault);
        throwInjected = throwInjected || h.fault.kind == standin::FaultKind::Throw;
    }
    // Armed after the host faults, as the count restarts here: nothing allocated by the
    // preparation above can shift which allocation fails.
    ArmAllocations(injection_.allocation);
    // The counter is not reset here, so the faults of this operation are found as a difference.
    const std::size_t firedBefore = standin::FaultsFired();
    try {
        operation();
    } catch (const standin::HostException& e) {
        threw_ = true;
        // The handler catches by reference and makes no copy itself. A different address therefore
        // means that code in between caught the exception and threw a copy, for instance with
        // "throw e" in place of "throw".
        if (static_cast<const void*>(&e) != standin::LastThrownAddress())
            Expect(false, "the exception caught is a copy, not the object the host threw");
        bool injected = false;
        for (const sweep::HostFault& h : injection_.host)
            injected = injected || (h.fault.kind == standin::FaultKind::Throw && e.id() == h.fault.code);
        if (!throwInjected) {
            Expect(false, "an exception with no Throw injected");
        } else if (!injected) {
            // The id matched no injected Throw, so this reports both ids. The list cannot be
            // empty, as throwInjected was set from it, and SweepScenario adds no host fault after
            // a Throw, which makes the last one the Throw.
            ExpectEq(e.id(), ThrowId(injection_.host.back().position), "the id of the exception caught");
        }
    } catch (...) {
        // Set here too, so that Op answers false and the scenario does not judge a result that was
        // never assigned. A std::bad_alloc that escapes the operation also ends up here as a
        // finding.
        threw_ = true;
        Expect(false, "an exception that the host did not throw");
    }
    // Disarmed before the journal is copied, so that the sweep's own work is neither failed nor
    // counted.
    allocations_ = DisarmAllocations();
    opCalls_ = standin::Journal();
    NoteOfferedRecords(opCalls_, offered_);
    const std::size_t fired = standin::FaultsFired() - firedBefore;
    // A fault that was not reached must not strike a later call, such as one from a fixture's
    // destructor.
    standin::ClearScripts();

    bool onCourse = true;
    // The calls before the first fault should repeat the recorded course. With a fault at position
    // 5 and only 4 calls made, the size test fails first and the index is never used.
    for (const sweep::HostFault& h : injection_.host)
        onCourse = onCourse && h.position < opCalls_.size() && opCalls_[h.position].name == h.function;
    // A run off its course is reported as that alone, since a fault that did not fire is then just
    // the consequence.
    if (!onCourse)
        Expect(false, "the run left its course before an injected call");
    else if (fired != injection_.host.size())
        Expect(false, "an injected fault did not fire");
    // A swallowed exception is reported only when the faults were all met and fired; otherwise
    // there may have been no throw to pass on.
    if (throwInjected && onCourse && fired == injection_.host.size() && !threw_)
        Expect(false, "the host's exception did not reach the caller");
    return !threw_;
}

// These queries read what was injected, not what fired; Op itself reports a fault that did not
// fire.
bool Run::FaultAt(standin::CallName function) const {
    for (const sweep::HostFault& h : injection_.host)
        if (h.function == function) return true;
    return false;
}

bool Run::FaultAt(standin::CallName function, standin::FaultKind kind) const {
    for (const sweep::HostFault& h : injection_.host)
        if (h.function == function && h.fault.kind == kind) return true;
    return false;
}

bool Run::FailsWriting(standin::CallName function) const {
    for (const sweep::HostFault& h : injection_.host)
        if (h.function == function && h.fault.kind == standin::FaultKind::Fail && h.fault.writeOut) return true;
    return false;
}

// A fault whose code is 0 gives the same answer as no fault; FaultAt tells the two apart.
long Run::CodeAt(standin::CallName function) const {
    for (const sweep::HostFault& h : injection_.host)
        if (h.function == function) return h.fault.code;
    return 0;
}

// For the calls A, B, A with the fault at position 2, one earlier A is counted and the answer is
// 1. It needs the journal that Op stores at its end, so until then the answer is -1.
int Run::FaultedOccurrence(standin::CallName function, standin::FaultKind kind) const {
    for (const sweep::HostFault& h : injection_.host) {
        if (h.function != function || h.fault.kind != kind || h.position >= opCalls_.size()) continue;
        int occurrence = 0;
        for (std::size_t i = 0; i < h.position; ++i) occurrence += opCalls_[i].name == function ? 1 : 0;
        return occurrence;
    }
    return -1;
}

// Being injected is not enough: with allocation 3 chosen and only 2 made, nothing failed and the
// answer is false. The count is known only once Op has finished.
bool Run::AllocationFailed(int k) const {
    return injection_.allocation != 0 && injection_.allocation == k && allocations_ >= static_cast<std::size_t>(k);
}

bool Run::AnyAllocationFailed() const { return AllocationFailed(injection_.allocation); }

// A broken rule does not stop the scenario, so one run can gather several findings.
void Run::Expect(bool ok, const std::string& what) {
    if (!ok) findings_.push_back(what);
}

void Run::ExpectCode(const VOKTResult& result, long expected, const std::string& what) {
    // The codes themselves are compared, so two different success codes do not pass for each
    // other.
    if (result.GetCode() == expected) return;
    std::ostringstream text;
    text << what << ": code 0x" << std::hex << result.GetCode() << ", expected 0x" << expected;
    Expect(false, text.str());
}

Tally SweepScenario(const Scenario& scenario) {
    Tally tally;
    Outcome clean;
    // Findings in the clean run do not end the sweep; its course is used all the same.
    if (!RunOnce(scenario, Injection(), &clean)) ++tally.findings;

    // One host fault at a time; each run's course is where a second fault
    // goes.
    std::vector<std::pair<HostFault, Outcome>> singles;
    for (std::size_t position = 0; position < clean.course.size(); ++position) {
        bool known = true;
        std::vector<HostFault> faults = HostFaultsAt(scenario, clean.course, position, known);
        // A host function without known faults counts as a finding, so that a new call in the
        // library cannot go unswept unnoticed.
        if (!known) {
            ADD_FAILURE() << scenario.family << " / " << scenario.name << ": no faults known for "
                          << clean.course[position].name;
            ++tally.findings;
            continue;
        }
        for (const HostFault& h : faults) {
            Injection injection;
            injection.host.push_back(h);
            Outcome outcome;
            ++tally.hostInjections;
            if (!RunOnce(scenario, injection, &outcome)) ++tally.findings;
            // The course is kept with its fault because the fault may change which calls follow.
            singles.push_back({h, outcome});
        }
    }

#if defined(VOKTP_ALLOC_FAULTS)
    // The k-th allocation fails, for k = 1, 2, ... until a run makes fewer.
    std::vector<std::pair<int, Outcome>> failedAllocations;
    for (int k = 1;; ++k) {
        Injection injection;
        injection.allocation = k;
        Outcome outcome;
        const bool found = !RunOnce(scenario, injection, &outcome);
        // An operation with 2 allocations fails them at k = 1 and k = 2; the run for k = 3 makes
        // only 2, so nothing failed and the loop ends. That last run is not tallied as an
        // injection, but its findings still count.
        if (outcome.allocations < static_cast<std::size_t>(k)) {
            if (found) ++tally.findings;
            break;
        }
        ++tally.allocationInjections;
        if (found) ++tally.findings;
        failedAllocations.push_back({k, outcome});
    }

    // A host fault along the course of each failed allocation.
    std::vector<Injection> pairs;
    for (const auto& failed : failedAllocations) {
        for (std::size_t position = 0; position < failed.second.course.size(); ++position) {
            bool known = true;
            for (const HostFault& h : HostFaultsAt(scenario, failed.second.course, position, known)) {
                Injection injection;
                injection.host.push_back(h);
                injection.allocation = failed.first;
                pairs.push_back(injection);
            }
        }
    }
    // The pairs are gathered first so that their number is known before any runs. It is all or
    // nothing: 4000 pairs are all swept, 4001 are all left out and noted in overBudget.
    if (pairs.size() <= kPairBudget) {
        for (const Injection& injection : pairs) {
            ++tally.hostAllocationPairs;
            if (!RunOnce(scenario, injection, nullptr)) ++tally.findings;
        }
    } else {
        ++tally.overBudget;
    }

    // A second host fault after each first one, along the first one's
    // course. After a throw the operation only unwinds, and a throw there
    // cannot pass: nothing more is injected.
    pairs.clear();
    for (const auto& single : singles) {
        if (single.first.fault.kind == standin::FaultKind::Throw) continue;
        const std::vector<standin::Call>& course = single.second.course;
        // Starting one past the first fault keeps the two in order of position and makes no pair
        // twice: after a fault at 1 in a course of 4 calls, the second goes to 2 or 3.
        for (std::size_t position = single.first.position + 1; position < course.size(); ++position) {
            bool known = true;
            for (const HostFault& h : HostFaultsAt(scenario, course, position, known)) {
                Injection injection;
                injection.host.push_back(single.first);
                injection.host.push_back(h);
                pairs.push_back(injection);
            }
        }
    }
    // The list was emptied above, so this kind of pair has the whole budget to itself, and
    // overBudget can reach 2 for one scenario.
    if (pairs.size() <= kPairBudget) {
        for (const Injection& injection : pairs) {
            ++tally.hostPairs;
            if (!RunOnce(scenario, injection, nullptr)) ++tally.findings;
        }
    } else {
        ++tally.overBudget;
    }
#endif
    return tally;
}

}  // namespace sweep

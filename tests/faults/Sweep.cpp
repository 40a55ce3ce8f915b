#include "Sweep.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "FaultMenu.h"
#include "Invariants.h"
#include "VOKTParasolid.h"

#if defined(VOKTP_ALLOC_FAULTS)
#include "support/AllocFaults.h"
#endif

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
    standin::Live live = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    if (run.FaultAt("VOKTopVisuImportResult::VOKTopVisuImportResult", standin::FaultKind::Throw) ||
        run.FaultAt("VOKTopObject::SetImpl", standin::FaultKind::Throw)) {
        for (const standin::Call& call : run.OpCalls()) {
            if (call.name == "VOKTCParasolidDocumentVisuData_GetVisualizationData" && call.words.size() > 2 &&
                call.words[2] != 0)
                live.visuHandles = 1;
        }
    }
    return live;
}

// One run on a fresh host: the scenario, then the invariants. True when it
// found nothing.
bool RunOnce(const Scenario& scenario, const Injection& injection, std::vector<standin::Call>* opCalls,
             std::size_t* allocations) {
    standin::Reset();
#if defined(VOKTP_ALLOC_FAULTS)
    allocfaults::Reset();
#endif
    Run run(injection);
    scenario.body(run);
    if (!run.Ran()) run.Expect(false, "the scenario never ran its operation");

    const std::vector<standin::Call> journal = standin::Journal();
    for (const std::string& f : DeactivationFindings(journal)) run.Expect(false, f);
    for (const std::string& f : HostFindings(ExpectedLive(run))) run.Expect(false, f);
#if defined(VOKTP_ALLOC_FAULTS)
    if (allocfaults::Live() != 0)
        run.Expect(false, "library allocations left alive: " + std::to_string(allocfaults::Live()));
#endif
    for (const std::string& f : run.findings())
        ADD_FAILURE() << scenario.family << " / " << scenario.name << ", " << Describe(injection) << ": " << f;
    if (opCalls != nullptr) *opCalls = run.OpCalls();
    if (allocations != nullptr) *allocations = run.AllocationsMade();
    standin::Reset();
#if defined(VOKTP_ALLOC_FAULTS)
    allocfaults::Reset();
#endif
    return run.findings().empty();
}

}  // namespace

std::string Describe(const Injection& injection) {
    std::ostringstream text;
    switch (injection.source) {
        case Injection::kNone: text << "clean"; break;
        case Injection::kHost:
            text << KindName(injection.fault.kind);
            if (injection.fault.kind == standin::FaultKind::Fail && injection.fault.writeOut) text << " writing garbage";
            if (injection.fault.kind == standin::FaultKind::NullEntry) text << "(" << injection.fault.index << ")";
            if (injection.fault.kind == standin::FaultKind::Code) text << "(" << std::hex << injection.fault.code << ")";
            if (injection.fault.kind == standin::FaultKind::Count || injection.fault.kind == standin::FaultKind::SwapArray)
                text << "(" << injection.fault.code << ")";
            text << std::dec << " at call " << injection.position << " (" << injection.function << ")";
            break;
        case Injection::kAllocation: text << "allocation " << injection.allocation << " fails"; break;
    }
    return text.str();
}

long ThrowId(std::size_t position) { return 0x7E00 + static_cast<long>(position); }

Run::Run(const Injection& injection) : injection_(injection) {}

bool Run::Op(const std::function<void()>& operation) {
    if (ran_) Expect(false, "the scenario runs its operation twice");
    ran_ = true;
    standin::ClearJournal();
    if (HostFault()) standin::InjectAtCall(injection_.position, injection_.fault);
    ArmAllocations(injection_.source == Injection::kAllocation ? injection_.allocation : 0);
    const std::size_t firedBefore = standin::FaultsFired();
    const bool throwInjected = HostFault() && injection_.fault.kind == standin::FaultKind::Throw;
    try {
        operation();
    } catch (const standin::HostException& e) {
        threw_ = true;
        if (static_cast<const void*>(&e) != standin::LastThrownAddress())
            Expect(false, "the exception caught is a copy, not the object the host threw");
        if (!throwInjected) {
            Expect(false, "an exception with no Throw injected");
        } else if (e.id() != injection_.fault.code) {
            ExpectEq(e.id(), injection_.fault.code, "the id of the exception caught");
        }
    } catch (...) {
        threw_ = true;
        Expect(false, "an exception that the host did not throw");
    }
    allocations_ = DisarmAllocations();
    opCalls_ = standin::Journal();
    const std::size_t fired = standin::FaultsFired() - firedBefore;
    standin::ClearScripts();

    if (HostFault()) {
        if (injection_.position >= opCalls_.size() || opCalls_[injection_.position].name != injection_.function)
            Expect(false, "the run left the clean run's course before the injected call");
        else if (fired != 1)
            Expect(false, "the injected fault did not fire");
        if (throwInjected && fired == 1 && !threw_) Expect(false, "the host's exception did not reach the caller");
    }
    return !threw_;
}

int Run::FaultedOccurrence() const {
    if (!HostFault() || injection_.position >= opCalls_.size()) return -1;
    int occurrence = 0;
    for (std::size_t i = 0; i < injection_.position; ++i) occurrence += opCalls_[i].name == injection_.function ? 1 : 0;
    return occurrence;
}

bool Run::AllocationFailed(int k) const {
    return injection_.source == Injection::kAllocation && injection_.allocation == k &&
           allocations_ >= static_cast<std::size_t>(k);
}

bool Run::AnyAllocationFailed() const { return AllocationFailed(injection_.allocation); }

void Run::Expect(bool ok, const std::string& what) {
    if (!ok) findings_.push_back(what);
}

void Run::ExpectCode(const VOKTResult& result, long expected, const std::string& what) {
    if (result.GetCode() == expected) return;
    std::ostringstream text;
    text << what << ": code 0x" << std::hex << result.GetCode() << ", expected 0x" << expected;
    Expect(false, text.str());
}

Tally SweepScenario(const Scenario& scenario) {
    Tally tally;
    std::vector<standin::Call> clean;
    std::size_t cleanAllocations = 0;
    if (!RunOnce(scenario, Injection(), &clean, &cleanAllocations)) ++tally.findings;

    std::vector<standin::Fault> faults;
    for (std::size_t position = 0; position < clean.size(); ++position) {
        if (!FaultsFor(clean[position], position, faults)) {
            ADD_FAILURE() << scenario.family << " / " << scenario.name << ": no faults known for " << clean[position].name;
            ++tally.findings;
            continue;
        }
        const bool neverThrows = std::find(scenario.neverThrows.begin(), scenario.neverThrows.end(),
                                           clean[position].name) != scenario.neverThrows.end();
        for (const standin::Fault& fault : faults) {
            if (neverThrows && fault.kind == standin::FaultKind::Throw) continue;
            Injection injection;
            injection.source = Injection::kHost;
            injection.position = position;
            injection.function = clean[position].name;
            injection.fault = fault;
            ++tally.hostInjections;
            if (!RunOnce(scenario, injection, nullptr, nullptr)) ++tally.findings;
        }
    }

#if defined(VOKTP_ALLOC_FAULTS)
    // The k-th allocation fails, for k = 1, 2, ... until a run makes fewer.
    for (int k = 1;; ++k) {
        Injection injection;
        injection.source = Injection::kAllocation;
        injection.allocation = k;
        std::size_t made = 0;
        const bool found = !RunOnce(scenario, injection, nullptr, &made);
        if (made < static_cast<std::size_t>(k)) {
            if (found) ++tally.findings;
            break;
        }
        ++tally.allocationInjections;
        if (found) ++tally.findings;
    }
#endif
    return tally;
}

}  // namespace sweep

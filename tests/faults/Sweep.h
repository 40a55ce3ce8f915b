// The fault sweep: every scenario runs once clean, then once per call
// position of its operation and per fault that the host function called there
// can show, and (natively) once per allocation that the operation makes,
// each time on a fresh host. Natively it then injects two at a time: every
// host fault together with every failed allocation, and every two host faults
// within one operation, where a scenario's pairs stay within kPairBudget runs.
// After every run the same invariants hold, and the scenario's own rules
// decide what its operation should have answered.
//
//   Scenario{"layer", "GetLayerId", [](Run& run) {
//       VOKTParasolidLayer layer;                    // setup: never faulted
//       int id = kSentinel;
//       VOKTResult result(kUnset);
//       if (!run.Op([&] { result = layer.GetLayerId(id); })) return;   // threw
//       run.ExpectCode(result, run.Fails(kGetId) ? ResultFailure : ResultSuccess, "result");
//   }}
#ifndef VOKTP_TESTS_FAULTS_SWEEP_H
#define VOKTP_TESTS_FAULTS_SWEEP_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "VOKTMerix.h"
#include "VOKTStandin.h"

namespace sweep {

// One host fault: the call at journal position position (0 at the
// operation's first call), of function, gets fault.
struct HostFault {
    std::size_t position = 0;
    standin::CallName function;
    standin::Fault fault = standin::Fault::Fail();
};

// What one run gets injected into its operation: up to two host faults, in
// the order of their positions, and a failed allocation.
struct Injection {
    std::vector<HostFault> host;
    int allocation = 0;  // which of the operation's allocations fails, from 1; 0: none
};

// A scenario's pairs of each kind are swept when there are at most this many.
constexpr std::size_t kPairBudget = 4000;

std::string Describe(const Injection& injection);

// Codes the sweep injects, each told apart from the library's own codes.
constexpr long kFailCode = 0x01000077;     // what a failing long function answers
constexpr long kWarningCode = 0x00000005;  // a success with a warning
constexpr long kErrorCode = 0x01000066;    // a failure of a long function that did its work
constexpr std::uintptr_t kGarbage = 0x5A5A5A5A;
// The id a Throw carries: told apart per position.
long ThrowId(std::size_t position);

class Run {
public:
    explicit Run(const Injection& injection);

    // Runs the operation under test with the injection armed while it runs,
    // and only then. false when it threw; the exception must have been the
    // stand-in's, caught as the very object that was thrown.
    bool Op(const std::function<void()>& operation);

    const Injection& injection() const { return injection_; }
    bool Ran() const { return ran_; }
    bool Threw() const { return threw_; }
    // The host calls the operation made, in order.
    const std::vector<standin::Call>& OpCalls() const { return opCalls_; }
    std::size_t AllocationsMade() const { return allocations_; }

    // The injection as the rules see it: a host fault anywhere, or at a call
    // of function (of a kind).
    bool HostFault() const { return !injection_.host.empty(); }
    bool FaultAt(standin::CallName function) const;
    bool FaultAt(standin::CallName function, standin::FaultKind kind) const;
    // A Fail (false, or the fault's code) at a call of function.
    bool Fails(standin::CallName function) const { return FaultAt(function, standin::FaultKind::Fail); }
    bool FailsWriting(standin::CallName function) const;
    bool Nulls(standin::CallName function) const { return FaultAt(function, standin::FaultKind::Null); }
    // The code carried by the first fault at a call of function.
    long CodeAt(standin::CallName function) const;
    // Of the calls of function within the operation, which one took a fault
    // of this kind (0-based); -1 when none did.
    int FaultedOccurrence(standin::CallName function, standin::FaultKind kind) const;
    // The operation's k-th allocation (from 1) failed.
    bool AllocationFailed(int k) const;
    bool AnyAllocationFailed() const;
    // Nothing at all was injected into the operation.
    bool Clean() const { return !HostFault() && !AnyAllocationFailed(); }
    // The records that the library handed to VOKTCDocument_SetNativeData,
    // during the setup and the operation.
    const std::vector<std::uintptr_t>& Offered() const { return offered_; }

    // A rule's verdict; a false one is a finding of this run.
    void Expect(bool ok, const std::string& what);
    template <class A, class B>
    void ExpectEq(const A& actual, const B& expected, const std::string& what) {
        if (actual == expected) return;
        std::ostringstream text;
        text << what << ": " << actual << ", expected " << expected;
        Expect(false, text.str());
    }
    void ExpectCode(const VOKTResult& result, long expected, const std::string& what);

    const std::vector<std::string>& findings() const { return findings_; }

private:
    Injection injection_;
    bool ran_ = false;
    bool threw_ = false;
    std::size_t allocations_ = 0;
    std::vector<standin::Call> opCalls_;
    std::vector<std::uintptr_t> offered_;
    std::vector<std::string> findings_;
};

struct Scenario {
    const char* family;
    std::string name;
    std::function<void(Run&)> body;
    // Host functions that must not throw inside this operation. Only the
    // document's destructor needs it: a destructor cannot pass an exception
    // on (its base's is noexcept), so a throwing host call there would end
    // the process.
    std::vector<standin::CallName> neverThrows = {};
};

struct Tally {
    std::size_t hostInjections = 0;
    std::size_t allocationInjections = 0;
    std::size_t hostAllocationPairs = 0;
    std::size_t hostPairs = 0;
    std::size_t overBudget = 0;  // kinds of pairs left out of a scenario for kPairBudget
    std::size_t findings = 0;    // runs with at least one finding
};

// Sweeps one scenario; each finding is also a test failure that names the
// scenario and the injection.
Tally SweepScenario(const Scenario& scenario);

std::vector<Scenario> LayerScenarios();
std::vector<Scenario> LayerFilterScenarios();
std::vector<Scenario> DocumentScenarios();
std::vector<Scenario> GlobalListScenarios();

}  // namespace sweep

#endif

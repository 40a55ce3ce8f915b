// The fault sweep over every exported operation, one test per family. The
// last line it prints is its reach: how many runs had a fault injected, and
// how many of them found something.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "Sweep.h"

namespace {

// Built on first use and shared by the tests, which add to it, and main, which reads it once they
// have run. The key is a scenario's family string, so scenarios with equal strings share one row,
// and rows print in string order.
std::map<std::string, sweep::Tally>& Totals() {
    static std::map<std::string, sweep::Tally> totals;
    return totals;
}

// Asserts nothing about findings itself; they accumulate in the totals, and main turns them into
// the exit code.
void SweepAll(const std::vector<sweep::Scenario>& scenarios) {
    for (const sweep::Scenario& scenario : scenarios) {
        const sweep::Tally tally = sweep::SweepScenario(scenario);
        // The reference matters: a copy would lose the sums. A family's first scenario inserts its
        // entry here.
        sweep::Tally& total = Totals()[scenario.family];
        total.hostInjections += tally.hostInjections;
        total.allocationInjections += tally.allocationInjections;
        total.hostAllocationPairs += tally.hostAllocationPairs;
        total.hostPairs += tally.hostPairs;
        total.overBudget += tally.overBudget;
        total.findings += tally.findings;
    }
}

TEST(FaultSweep, Layer) { SweepAll(sweep::LayerScenarios()); }
TEST(FaultSweep, LayerFilter) { SweepAll(sweep::LayerFilterScenarios()); }
TEST(FaultSweep, Document) { SweepAll(sweep::DocumentScenarios()); }
TEST(FaultSweep, GlobalLists) { SweepAll(sweep::GlobalListScenarios()); }

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Must come before the loop below, since the tests fill the totals. A family whose tests a
    // gtest filter skips prints no row.
    const int failed = RUN_ALL_TESTS();
    std::size_t singles = 0;
    std::size_t pairs = 0;
    std::size_t findings = 0;
    for (const auto& family : Totals()) {
        const sweep::Tally& t = family.second;
        std::printf("%s: %zu host faults, %zu failed allocations, %zu host faults with a failed allocation, "
                    "%zu pairs of host faults (%zu sets over the budget), %zu findings\n",
                    family.first.c_str(), t.hostInjections, t.allocationInjections, t.hostAllocationPairs, t.hostPairs,
                    t.overBudget, t.findings);
        // overBudget enters neither sum; it shows only in its family's row.
        singles += t.hostInjections + t.allocationInjections;
        pairs += t.hostAllocationPairs + t.hostPairs;
        findings += t.findings;
    }
    std::printf("fault sweep: %zu single injections, %zu pair injections, %zu findings\n", singles, pairs, findings);
    // Groups as (failed or findings) ? 1 : 0, so passing tests with 3 findings still exit with 1.
    return failed != 0 || findings != 0 ? 1 : 0;
}

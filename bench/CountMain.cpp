// Instruction counts under callgrind, one case per run:
//
//   voktp_count --list      the case names, one a line
//   valgrind --tool=callgrind --instr-atstart=no voktp_count CASE
//
// Setup and warm-up (lazy symbol binding, the allocator's first requests)
// run uninstrumented. Each measured stretch is zeroed before it and dumped
// after it with the label "CASE|wrapper|N" or "CASE|direct|N": N calls.
// A case other than a list runs at two N, so that the difference of the two
// counts is the cost of N2 - N1 calls alone; a list case runs one call. A
// stretch labelled with N = 0 is a warm-up, to be ignored.
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "VOKTStandin.h"

#include "Cases.h"

namespace {

const int kFewerCalls = 1000;
const int kMoreCalls = 3000;
const int kWarmUpCalls = 100;

void Loop(bench::Operation& op, bool wrapper, int calls) {
    if (wrapper) {
        for (int i = 0; i < calls; ++i) op.Wrapper();
    } else {
        for (int i = 0; i < calls; ++i) op.Direct();
    }
}

std::string Label(const std::string& caseName, bool wrapper, int calls) {
    return caseName + (wrapper ? "|wrapper|" : "|direct|") + std::to_string(calls);
}

// The label is made before the stretch, so that the stretch holds only the
// calls and this one client request.
void Dump(const std::string& label) { CALLGRIND_DUMP_STATS_AT(label.c_str()); }

void CountCalls(const bench::Case& c, bench::Operation& op) {
    for (bool wrapper : {true, false}) Loop(op, wrapper, kWarmUpCalls);
    CALLGRIND_START_INSTRUMENTATION;
    // The first stretch after the start carries costs of its own: not used.
    const std::string warmUp = Label(c.name, true, 0);
    CALLGRIND_ZERO_STATS;
    Loop(op, true, kWarmUpCalls);
    Dump(warmUp);
    for (bool wrapper : {true, false}) {
        for (int calls : {kFewerCalls, kMoreCalls}) {
            const std::string label = Label(c.name, wrapper, calls);
            CALLGRIND_ZERO_STATS;
            Loop(op, wrapper, calls);
            Dump(label);
        }
    }
    CALLGRIND_STOP_INSTRUMENTATION;
}

// One warm-up call of each side at full size first, so that both measured
// calls find the allocator as a long-running program would.
void CountListCall(const bench::Case& c, bench::Operation& op) {
    for (bool wrapper : {true, false}) {
        Loop(op, wrapper, 1);
        op.Tidy();
    }
    for (bool wrapper : {true, false}) {
        const std::string label = Label(c.name, wrapper, 1);
        CALLGRIND_START_INSTRUMENTATION;
        CALLGRIND_ZERO_STATS;
        Loop(op, wrapper, 1);
        Dump(label);
        CALLGRIND_STOP_INSTRUMENTATION;
        op.Tidy();
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s --list | CASE\n", argv[0]);
        return 2;
    }
    standin::SetFastMode(true);
    std::vector<bench::Case> cases = bench::AllCases();
    if (std::strcmp(argv[1], "--list") == 0) {
        for (const bench::Case& c : cases) std::printf("%s\n", c.name.c_str());
        return 0;
    }
    for (const bench::Case& c : cases) {
        if (c.name != argv[1]) continue;
        std::unique_ptr<bench::Operation> op = c.make();
        if (c.group == bench::Group::List) {
            CountListCall(c, *op);
        } else {
            CountCalls(c, *op);
        }
        return 0;
    }
    std::fprintf(stderr, "%s: no case %s\n", argv[0], argv[1]);
    return 2;
}

// Google Benchmark times of every case, the library's call beside the direct
// one: "<case>/wrapper" and "<case>/direct". A list case times one call per
// iteration; handing its objects back is not timed.
#include <benchmark/benchmark.h>

#include <memory>

#include "VOKTStandin.h"

#include "Cases.h"

namespace {

void Run(benchmark::State& state, const bench::Case& c, bool wrapper) {
    std::unique_ptr<bench::Operation> op = c.make();
    for (auto _ : state) {
        if (wrapper) {
            op->Wrapper();
        } else {
            op->Direct();
        }
        if (c.group == bench::Group::List) {
            state.PauseTiming();
            op->Tidy();
            state.ResumeTiming();
        }
    }
    if (c.entries > 0) state.SetItemsProcessed(state.iterations() * c.entries);
}

}  // namespace

int main(int argc, char** argv) {
    standin::SetFastMode(true);
    for (const bench::Case& c : bench::AllCases()) {
        for (bool wrapper : {true, false}) {
            std::string name = c.name + (wrapper ? "/wrapper" : "/direct");
            benchmark::RegisterBenchmark(name.c_str(), [c, wrapper](benchmark::State& state) { Run(state, c, wrapper); });
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

/*
 * Turns a run's journal and its injection into the values that scenarios compare their operation's
 * answers with.
 */
#include "ScenarioKit.h"

namespace sweep {

bool Called(const Run& run, standin::CallName function) { return !CallsIn(run, function).empty(); }

std::uintptr_t HandedOutBy(const Run& run, standin::CallName function, std::size_t received) {
    std::vector<standin::Call> calls = CallsIn(run, function);
    return calls.empty() ? 0 : Noted(calls.front(), received);
}

long Forwarded(const Run& run, standin::CallName function, bool answersTrue) {
    // With answersTrue false even a clean run is expected to give ResultFailure.
    return answersTrue && !run.Fails(function) ? ResultSuccess : ResultFailure;
}

long Combined(long host, long copy) {
    VOKTResult result(host);
    result &= VOKTResult(copy);
    return result.GetCode();
}

}  // namespace sweep

#include "ScenarioKit.h"

namespace sweep {

std::vector<standin::Call> CallsIn(const Run& run, standin::CallName function) {
    std::vector<standin::Call> calls;
    for (const standin::Call& call : run.OpCalls())
        if (call.name == function) calls.push_back(call);
    return calls;
}

bool Called(const Run& run, standin::CallName function) { return !CallsIn(run, function).empty(); }

std::uintptr_t Noted(const standin::Call& call, std::size_t received) {
    return call.words.size() > received ? call.words[received] : 0;
}

std::uintptr_t HandedOutBy(const Run& run, standin::CallName function, std::size_t received) {
    std::vector<standin::Call> calls = CallsIn(run, function);
    return calls.empty() ? 0 : Noted(calls.front(), received);
}

long Forwarded(const Run& run, standin::CallName function, bool answersTrue) {
    return answersTrue && !run.Fails(function) ? ResultSuccess : ResultFailure;
}

long Combined(long host, long copy) {
    VOKTResult result(host);
    result &= VOKTResult(copy);
    return result.GetCode();
}

}  // namespace sweep

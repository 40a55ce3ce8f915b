// Readers of the stand-ins' journal and of the words its calls hold, for every
// test, the fault sweep and the fuzzer.
#ifndef VOKTP_TESTS_SUPPORT_JOURNALWORDS_H
#define VOKTP_TESTS_SUPPORT_JOURNALWORDS_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "VOKTStandin.h"

// A pointer or an integer as the journal holds it.
inline std::uintptr_t W(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }
inline std::uintptr_t W(int v) { return static_cast<std::uintptr_t>(static_cast<long long>(v)); }

// The calls of name among calls, in order.
inline std::vector<standin::Call> CallsIn(const std::vector<standin::Call>& calls, standin::CallName name) {
    std::vector<standin::Call> found;
    for (const standin::Call& call : calls)
        if (call.name == name) found.push_back(call);
    return found;
}

// The words of the only call of name so far; empty when it was called other
// than once.
inline std::vector<std::uintptr_t> OnlyCallWords(standin::CallName name) {
    std::vector<standin::Call> calls = standin::CallsOf(name);
    return calls.size() == 1 ? calls[0].words : std::vector<std::uintptr_t>();
}

// The first n words of a call: what it received, before what it noted about
// what it handed out.
inline std::vector<std::uintptr_t> Received(const standin::Call& call, std::size_t n) {
    return std::vector<std::uintptr_t>(call.words.begin(), call.words.begin() + std::min(n, call.words.size()));
}

// What a call that received `received` words noted first after them; 0 when
// it noted none.
inline std::uintptr_t Noted(const standin::Call& call, std::size_t received) {
    return call.words.size() > received ? call.words[received] : 0;
}

// What the call handed out: the last word it noted.
inline std::uintptr_t HandedOut(const standin::Call& call) { return call.words.empty() ? 0 : call.words.back(); }

// Handles released through name, in order.
inline std::vector<std::uintptr_t> Released(standin::CallName name) {
    std::vector<std::uintptr_t> handles;
    for (const standin::Call& call : standin::CallsOf(name)) handles.push_back(call.words.at(0));
    return handles;
}

#endif

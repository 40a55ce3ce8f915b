/*
 * Turns recorded calls into plain lists of words, so that a test can compare arguments and
 * released handles in one expectation.
 */
#include "JournalWords.h"

#include <gtest/gtest.h>

std::vector<std::uintptr_t> OnlyCallWords(standin::CallName function) {
    std::vector<standin::Call> calls = standin::CallsOf(function);
    EXPECT_EQ(calls.size(), 1u) << function;
    return calls.size() == 1 ? calls[0].words : std::vector<std::uintptr_t>();
}

std::vector<std::uintptr_t> Received(const standin::Call& call, std::size_t n) {
    // A call with fewer than n words gives all it has, so the comparison fails instead of the copy
    // running past the end.
    return std::vector<std::uintptr_t>(call.words.begin(), call.words.begin() + std::min(n, call.words.size()));
}

std::vector<std::uintptr_t> Released(standin::CallName function) {
    std::vector<std::uintptr_t> handles;
    for (const standin::Call& call : standin::CallsOf(function)) handles.push_back(call.words.at(0));
    return handles;
}

std::uintptr_t HandedOut(const standin::Call& call) { return call.words.empty() ? 0 : call.words.back(); }

// Small readers of the stand-ins' journal for the layer tests.
#ifndef VOKTP_TESTS_LAYERS_JOURNALWORDS_H
#define VOKTP_TESTS_LAYERS_JOURNALWORDS_H

#include <cstdint>
#include <string>
#include <vector>

#include "VOKTStandin.h"

inline std::uintptr_t W(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }
inline std::uintptr_t W(int v) { return static_cast<std::uintptr_t>(static_cast<long long>(v)); }

// The words of the only call of function so far; empty, and a failure, when
// it was called other than once.
std::vector<std::uintptr_t> OnlyCallWords(standin::CallName function);

// The first n words of a call: what it received, before what it noted about
// what it handed out.
std::vector<std::uintptr_t> Received(const standin::Call& call, std::size_t n);

// Handles released through function, in order.
std::vector<std::uintptr_t> Released(standin::CallName function);

// What the call handed out: the last word it noted.
std::uintptr_t HandedOut(const standin::Call& call);

#endif

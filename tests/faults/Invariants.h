// What must hold on the host after any sequence of library calls, whatever
// the host answered: the checks that the sweep and the fuzzer share. Each
// answers its findings, empty when all is well.
#ifndef VOKTP_TESTS_FAULTS_INVARIANTS_H
#define VOKTP_TESTS_FAULTS_INVARIANTS_H

#include <string>
#include <vector>

#include "VOKTStandin.h"

namespace sweep {

// Every Deactivate that handed out a token is closed by exactly one
// Reactivate with that token, after it; every Reactivate closes one of them;
// and no deactivation opens while another is open (an operation opens one).
std::vector<std::string> DeactivationFindings(const std::vector<standin::Call>& journal);

// Nothing the host handed out is alive beyond what the caller still holds
// (expected), and the host recorded no bad release.
std::vector<std::string> HostFindings(const standin::Live& expected);

bool SameLive(const standin::Live& a, const standin::Live& b);

}  // namespace sweep

#endif

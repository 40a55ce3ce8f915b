// Which faults a host function can show, by its journal name: what the sweep
// injects at a call of it.
#ifndef VOKTP_TESTS_FAULTS_FAULTMENU_H
#define VOKTP_TESTS_FAULTS_FAULTMENU_H

#include <cstddef>
#include <vector>

#include "VOKTStandin.h"

namespace sweep {

// The faults for this call, taken at journal position position of the clean
// run (which sets the Throw's id, and for a list getter the entries it handed
// out). false for a function that the menu does not know: the menu must name
// every host function the library calls.
bool FaultsFor(const standin::Call& call, std::size_t position, std::vector<standin::Fault>& faults);

}  // namespace sweep

#endif

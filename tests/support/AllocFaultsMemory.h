// Inside the allocation failure injector: the core (AllocFaults.cpp) decides
// which allocation is the library's and which fails; one of two memory
// sources serves the others: AllocFaultsTracked.cpp (voktp_alloc_faults) or
// AllocFaultsUntracked.cpp (voktp_alloc_faults_untracked).
#ifndef VOKTP_TESTS_ALLOCFAULTSMEMORY_H
#define VOKTP_TESTS_ALLOCFAULTSMEMORY_H

#include <cstddef>

namespace allocfaults {
namespace detail {

// Whether the program links the library's objects itself (instead of the
// shared library), and whether the caller's return address lies in the
// library's code.
bool ProgramHoldsLibrary();
bool InLibrary(void* caller);

// Memory for a nothrow allocation that does not fail, of the library or not;
// null when there is none. align 0: the default alignment.
void* Take(std::size_t bytes, std::size_t align, bool array, bool library) noexcept;

}  // namespace detail
}  // namespace allocfaults

#endif

// What must hold on the host after any sequence of library calls, whatever
// the host answered: the checks that the sweep and the fuzzer share. Each
// answers its findings, empty when all is well.
#ifndef VOKTP_TESTS_FAULTS_INVARIANTS_H
#define VOKTP_TESTS_FAULTS_INVARIANTS_H

#include <cstdint>
#include <string>
#include <vector>

#include "VOKTStandin.h"
#include "document/PartTagList.h"

namespace sweep {

// Every Deactivate that handed out a token is closed by exactly one
// Reactivate with that token, after it; every Reactivate closes one of them;
// and no deactivation opens while another is open (an operation opens one).
std::vector<std::string> DeactivationFindings(const std::vector<standin::Call>& journal);

// Nothing the host handed out is alive beyond what the caller still holds
// (expected), and the host recorded no bad release.
std::vector<std::string> HostFindings(const standin::Live& expected);

bool SameLive(const standin::Live& a, const standin::Live& b);

// Every record of the library's that a host document holds is the record of
// a live document (one of owned) or a record the library left to the host,
// empty, where the host's answers did not tell whether it had let go.
std::vector<std::string> BoundRecordFindings(const std::vector<const PartTagList*>& owned);
// Once no document is left: frees the records that the library left to the
// host, which are the host's to free on the real host, and answers how many
// there were. They are the records that host documents still hold and, where
// isLive can tell which blocks are still allocated, the records in offered
// (every record the library handed to VOKTCDocument_SetNativeData) that
// still are. Each must be empty; findings says where one is not.
std::size_t FreeLeftRecords(const std::vector<std::uintptr_t>& offered, bool (*isLive)(const void*),
                            std::vector<std::string>& findings);
// The records in the journal's VOKTCDocument_SetNativeData calls, added to
// offered once each.
void NoteOfferedRecords(const std::vector<standin::Call>& journal, std::vector<std::uintptr_t>& offered);

}  // namespace sweep

#endif

/*
 * Turns the host's journal and its remaining state into readable findings once library calls have
 * run. The deactivation check works from a journal alone, while the checks on live objects, errors
 * and records ask the host for its present state, so their answers depend on when they are called.
 * NoteOfferedRecords adds record addresses from a journal to a list that FreeLeftRecords takes
 * later. FreeLeftRecords deletes records, so BoundRecordFindings, which reads them through the
 * host's pointers, belongs before it.
 */
#include "Invariants.h"

#include <cstdint>
#include <algorithm>
#include <map>
#include <sstream>

namespace call = standin::call;

namespace sweep {

std::vector<std::string> DeactivationFindings(const std::vector<standin::Call>& journal) {
    std::vector<std::string> findings;
    std::map<std::uintptr_t, int> open;  // token -> journal position of its Deactivate
    for (std::size_t i = 0; i < journal.size(); ++i) {
        const standin::Call& call = journal[i];
        std::ostringstream at;
        at << " at journal position " << i;
        if (call.name == call::VOKTZarnSystem_Deactivate) {
            if (call.words.size() < 2) continue;  // it threw: nothing was opened
            if (!open.empty()) findings.push_back("a deactivation opened inside another" + at.str());
            open[call.words[1]] = static_cast<int>(i);
        } else if (call.name == call::VOKTZarnSystem_Reactivate) {
            const std::uintptr_t token = call.words.empty() ? 0 : call.words[0];
            // erase answers how many entries went: with token 5 opened once and reactivated twice,
            // the second call removes 0 and becomes a finding. A call without words is looked up
            // as token 0.
            if (open.erase(token) == 0) findings.push_back("Reactivate with a token that no open deactivation holds" + at.str());
        }
    }
    for (const auto& left : open) {
        std::ostringstream text;
        text << "the deactivation at journal position " << left.second << " was never reactivated";
        findings.push_back(text.str());
    }
    return findings;
}

// Compares field by field, so a count added to Live goes unnoticed by HostFindings until it is
// compared here too.
bool SameLive(const standin::Live& a, const standin::Live& b) {
    return a.layers == b.layers && a.filters == b.filters && a.layerArrays == b.layerArrays &&
           a.filterArrays == b.filterArrays && a.strings == b.strings && a.tokens == b.tokens &&
           a.visuHandles == b.visuHandles && a.visuPayloads == b.visuPayloads && a.values == b.values &&
           a.importResults == b.importResults;
}

std::vector<std::string> HostFindings(const standin::Live& expected) {
    std::vector<std::string> findings;
    if (!SameLive(standin::LiveObjects(), expected)) findings.push_back("host objects alive: " + standin::DescribeLive());
    for (const std::string& error : standin::Errors()) findings.push_back("host error: " + error);
    return findings;
}

std::vector<std::string> BoundRecordFindings(const std::vector<const PartTagList*>& owned) {
    std::vector<std::string> findings;
    for (void* record : standin::CallerRecords()) {
        const PartTagList* list = static_cast<const PartTagList*>(record);
        if (std::find(owned.begin(), owned.end(), list) != owned.end()) continue;
        if (list->count != 0 || list->tags != nullptr || list->dropped != nullptr) {
            std::ostringstream text;
            text << "a host document holds a record of no document that is not empty: count " << list->count;
            findings.push_back(text.str());
        }
    }
    return findings;
}

// The answer counts non-empty records too, though those are reported and not deleted: three left
// with one non-empty gives 3, one finding and two deletes.
std::size_t FreeLeftRecords(const std::vector<std::uintptr_t>& offered, bool (*isLive)(const void*),
                            std::vector<std::string>& findings) {
    std::vector<void*> left = standin::CallerRecords();
    if (isLive != nullptr) {
        for (std::uintptr_t word : offered) {
            void* record = reinterpret_cast<void*>(word);
            // The search keeps a record that is both held by a host document and offered from
            // entering the list twice, which would delete it twice.
            if (isLive(record) && std::find(left.begin(), left.end(), record) == left.end()) left.push_back(record);
        }
    }
    for (void* record : left) {
        PartTagList* list = static_cast<PartTagList*>(record);
        if (list->count != 0 || list->tags != nullptr || list->dropped != nullptr)
            findings.push_back("a record left to the host is not empty");
        else
            delete list;
    }
    return left.size();
}

void NoteOfferedRecords(const std::vector<standin::Call>& journal, std::vector<std::uintptr_t>& offered) {
    for (const standin::Call& call : journal) {
        if (call.name != standin::call::VOKTCDocument_SetNativeData || call.words.size() < 2 || call.words[1] == 0) continue;
        if (std::find(offered.begin(), offered.end(), call.words[1]) == offered.end()) offered.push_back(call.words[1]);
    }
}

}  // namespace sweep

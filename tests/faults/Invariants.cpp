#include "Invariants.h"

#include <cstdint>
#include <map>
#include <sstream>

namespace sweep {

std::vector<std::string> DeactivationFindings(const std::vector<standin::Call>& journal) {
    std::vector<std::string> findings;
    std::map<std::uintptr_t, int> open;  // token -> journal position of its Deactivate
    for (std::size_t i = 0; i < journal.size(); ++i) {
        const standin::Call& call = journal[i];
        std::ostringstream at;
        at << " at journal position " << i;
        if (call.name == "VOKTZarnSystem_Deactivate") {
            if (call.words.size() < 2) continue;  // it threw: nothing was opened
            if (!open.empty()) findings.push_back("a deactivation opened inside another" + at.str());
            open[call.words[1]] = static_cast<int>(i);
        } else if (call.name == "VOKTZarnSystem_Reactivate") {
            const std::uintptr_t token = call.words.empty() ? 0 : call.words[0];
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

}  // namespace sweep

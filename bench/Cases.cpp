/*
 * Builds the full case list by letting each group append to one vector in turn, and gives each
 * group the label that the report writes.
 */
#include "Cases.h"

namespace bench {

const char* GroupName(Group group) {
    switch (group) {
        case Group::Forwarding: return "forwarding";
        case Group::Name: return "name";
        case Group::Parts: return "parts";
        case Group::List: return "list";
    }
    return "?";
}

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    AddForwardingCases(cases);
    AddNameCases(cases);
    AddPartsCases(cases);
    AddListCases(cases);
    return cases;
}

}  // namespace bench

#include "State.h"

namespace standin {

using detail::Lock;
using detail::S;

namespace world {

void OnReset(void (*freeAll)()) {
    Lock lock(S().mutex);
    S().resetHooks.push_back(freeAll);
}

}  // namespace world

namespace detail {

void ForgetJournalAndScripts() {
    S().journal.clear();
    S().injected.clear();
    S().scripted.clear();
    S().always.clear();
    S().fired = 0;
    S().lastThrown = nullptr;
    S().throwCount = 0;
}

}  // namespace detail

void Reset() {
    Lock lock(S().mutex);
    // The libraries free what they hold first; what they untrack on the way
    // is forgotten below.
    std::vector<void (*)()> hooks = S().resetHooks;
    for (void (*hook)() : hooks) hook();
    detail::FreeAllPayloads();
    detail::FreeAllDocuments();
    detail::ForgetJournalAndScripts();
    detail::ForgetAccounting();
}

}  // namespace standin

/*
 * Answers questions about the recorded calls by copying from the shared journal under its lock, so
 * a result stays unchanged when more calls arrive or the journal is cleared. Two queries in a row
 * may see different journals.
 */
#include "State.h"

namespace standin {

using detail::Lock;
using detail::S;

std::vector<Call> Journal() {
    Lock lock(S().mutex);
    return S().journal;
}

std::vector<CallName> JournalNames() {
    Lock lock(S().mutex);
    std::vector<CallName> names;
    names.reserve(S().journal.size());
    for (const Call& c : S().journal) names.push_back(c.name);
    return names;
}

std::size_t CallCount(CallName name) {
    Lock lock(S().mutex);
    std::size_t n = 0;
    for (const Call& c : S().journal) n += c.name == name ? 1 : 0;
    return n;
}

std::vector<Call> CallsOf(CallName name) {
    Lock lock(S().mutex);
    std::vector<Call> calls;
    for (const Call& c : S().journal)
        if (c.name == name) calls.push_back(c);
    return calls;
}

void ClearJournal() {
    Lock lock(S().mutex);
    S().journal.clear();
}

namespace world {

// Adds to the newest entry, so another call journaled in between would receive the word instead;
// an empty journal drops it.
void NoteResult(std::uintptr_t word) {
    if (FastMode()) return;
    Lock lock(S().mutex);
    if (!S().journal.empty()) S().journal.back().words.push_back(word);
}

std::string T(const unsigned short* s) {
    if (!s) return "(null)";
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (; *s; ++s) {
        if (*s <= 0x7F) {
            text += static_cast<char>(*s);
        } else {
            text += "\\u";
            for (int shift = 12; shift >= 0; shift -= 4) text += digits[(*s >> shift) & 0xF];
        }
    }
    return text;
}

}  // namespace world
}  // namespace standin

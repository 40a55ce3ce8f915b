// What the document tests share: a look at a document's private part list
// (an explicit instantiation may name a private member, and the friend it
// defines hands the member pointer out), and the host calls a document makes.
#ifndef VOKTP_TESTS_DOCUMENT_DOCUMENTACCESS_H
#define VOKTP_TESTS_DOCUMENT_DOCUMENTACCESS_H

#include <string>
#include <vector>

#include "VOKTParasolid.h"
#include "document/PartTagList.h"
#include "support/HostTest.h"

struct PartListMember {
    using type = PartTagList* VOKTParasolidDocument::*;
    friend type Reach(PartListMember);
};

template <class Tag, typename Tag::type Member>
struct ReachDocument {
    friend typename Tag::type Reach(Tag) { return Member; }
};
template struct ReachDocument<PartListMember, &VOKTParasolidDocument::partList>;

inline const PartTagList* ListOf(const VOKTParasolidDocument& document) {
    return document.*Reach(PartListMember());
}

inline std::vector<int> TagsOf(const PartTagList* list) {
    if (list == nullptr || list->tags == nullptr) return {};
    return std::vector<int>(list->tags, list->tags + list->count);
}

using Names = std::vector<standin::CallName>;

// The one deactivation in the journal, and that it was closed with its own token.
inline void ExpectOneBracket() {
    std::vector<standin::Call> opened = standin::CallsOf(standin::call::VOKTZarnSystem_Deactivate);
    std::vector<standin::Call> closed = standin::CallsOf(standin::call::VOKTZarnSystem_Reactivate);
    ASSERT_EQ(opened.size(), 1u);
    ASSERT_EQ(closed.size(), 1u);
    ASSERT_EQ(opened[0].words.size(), 2u);  // the token's address, then the token filled in
    EXPECT_NE(opened[0].words[1], 0u);
    EXPECT_EQ(closed[0].words.at(0), opened[0].words[1]);
}

#endif

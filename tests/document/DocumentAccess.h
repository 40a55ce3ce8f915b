// What the document tests share: the host calls a document makes.
#ifndef VOKTP_TESTS_DOCUMENT_DOCUMENTACCESS_H
#define VOKTP_TESTS_DOCUMENT_DOCUMENTACCESS_H

#include <string>
#include <vector>

#include "VOKTParasolid.h"
#include "document/PartTagList.h"
#include "support/DocumentCalls.h"
#include "support/HostTest.h"
#include "support/PrivateReach.h"

using Names = std::vector<standin::CallName>;

// The one deactivation in the journal, and that it was closed with its own token.
inline void ExpectOneBracket() {
    std::vector<standin::Call> opened = standin::CallsOf(kOpen);
    std::vector<standin::Call> closed = standin::CallsOf(kClose);
    ASSERT_EQ(opened.size(), 1u);
    ASSERT_EQ(closed.size(), 1u);
    ASSERT_EQ(opened[0].words.size(), 2u);  // the token's address, then the token filled in
    EXPECT_NE(opened[0].words[1], 0u);
    EXPECT_EQ(closed[0].words.at(0), opened[0].words[1]);
}

#endif

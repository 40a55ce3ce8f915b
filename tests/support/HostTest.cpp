#include "support/HostTest.h"

#include <algorithm>
#include <sstream>

void HostTest::SetUp() { standin::Reset(); }

void HostTest::TearDown() {
    EXPECT_EQ(standin::LiveObjects().total(), 0) << "left alive: " << standin::DescribeLive();
    std::vector<std::string> errors = standin::Errors();
    std::ostringstream text;
    for (const std::string& e : errors) text << "\n  " << e;
    EXPECT_TRUE(errors.empty()) << "host errors:" << text.str();
    standin::Reset();
}

std::vector<standin::CallName> CallNames(const std::vector<standin::CallName>& only) {
    std::vector<standin::CallName> names;
    for (standin::CallName name : standin::JournalNames()) {
        if (only.empty() || std::find(only.begin(), only.end(), name) != only.end()) names.push_back(name);
    }
    return names;
}

void ExpectHostThrow(const std::function<void()>& body, long id) {
    try {
        body();
        ADD_FAILURE() << "expected HostException " << id;
    } catch (const standin::HostException& e) {
        EXPECT_EQ(e.id(), id);
        EXPECT_EQ(static_cast<const void*>(&e), standin::LastThrownAddress()) << "not the object that was thrown";
    }
}

// The fixture for every test that runs on the stand-in host: it starts from a
// fresh host world and fails the test on any host object, array, string or
// token left alive, and on any release of an unknown or released handle.
#ifndef VOKTP_TESTS_HOSTTEST_H
#define VOKTP_TESTS_HOSTTEST_H

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "VOKTStandin.h"

class HostTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

// Names of the journal's calls, in order, keeping only the given ones (all
// when none is given).
std::vector<standin::CallName> CallNames(const std::vector<standin::CallName>& only = {});

// Runs body, expects it to throw the stand-in's HostException with this id,
// and that the object caught is the very one that was thrown.
void ExpectHostThrow(const std::function<void()>& body, long id);

#endif

/*
 * Checks that Forward runs its callable once and maps false to ResultFailure and true to
 * ResultSuccess.
 */
#include <gtest/gtest.h>

#include "frame/Forward.h"

namespace {

TEST(Forward, TheAnswerDecidesTheResultAndTheCLayersWritesStay) {
    const struct {
        bool answer;
        long code;
    } cases[] = {{false, ResultFailure}, {true, ResultSuccess}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        int calls = 0;
        // Starts unlike 42, so the last check proves the write survives a false answer too.
        int out = -1;
        VOKTResult result = voktp::Forward([&] {
            ++calls;
            out = 42;  // as the C layer writes into the caller's variable
            return c.answer;
        });
        EXPECT_EQ(result.GetCode(), c.code);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(out, 42);
    }
}

}  // namespace

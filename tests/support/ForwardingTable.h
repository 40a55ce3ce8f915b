// One driver for the tables of forwarding operations of the layer and layer
// filter tests: each row is an operation that makes exactly one C-layer call on
// the held handle. Wrapper is the class under test, Caller the caller's
// variables that the operations read and write.
#ifndef VOKTP_TESTS_SUPPORT_FORWARDINGTABLE_H
#define VOKTP_TESTS_SUPPORT_FORWARDINGTABLE_H

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "VOKTParasolid.h"
#include "VOKTStandin.h"
#include "support/JournalWords.h"

template <class Wrapper, class Caller>
struct ForwardCase {
    standin::CallName function;
    std::function<VOKTResult(Wrapper&, Caller&)> run;
    // What the C layer receives after the handle.
    std::function<std::vector<std::uintptr_t>(Caller&)> arguments;
    // The caller's out-parameter after a true answer (the call as journaled
    // beside it), and after a false one that wrote garbage; none for
    // operations without one.
    std::function<void(const Caller&, const standin::Call&)> afterTrue;
    std::function<void(const Caller&)> afterFalse;
};

// Runs every row three ways, each on a fresh wrapper from make: the C layer
// answering true; answering false after writing garbage; and on a wrapper
// without an object (create, the call that make's constructor makes, answered
// null). Each time the row's call is the only one, with the held handle and
// the row's arguments, the answer comes back as the result code, and the
// caller's variables hold what the C layer left.
template <class Wrapper, class Caller>
void ExpectEachForwards(const std::vector<ForwardCase<Wrapper, Caller>>& cases, standin::CallName create,
                        const std::function<Wrapper*()>& make, std::uintptr_t garbage) {
    enum class Answer { True, False, NullHandle };
    for (const ForwardCase<Wrapper, Caller>& c : cases) {
        for (Answer answer : {Answer::True, Answer::False, Answer::NullHandle}) {
            SCOPED_TRACE(std::string(c.function.text()) + (answer == Answer::True    ? ": true"
                                                           : answer == Answer::False ? ": false"
                                                                                     : ": null handle"));
            standin::Reset();
            if (answer == Answer::NullHandle) standin::ScriptFault(create, standin::Fault::Null());
            std::unique_ptr<Wrapper> wrapper(make());
            Caller caller;
            standin::ClearJournal();
            if (answer == Answer::False) standin::ScriptFault(c.function, standin::Fault::FailWriting(garbage));

            VOKTResult result = c.run(*wrapper, caller);

            EXPECT_EQ(result.GetCode(), answer == Answer::True ? ResultSuccess : ResultFailure);
            ASSERT_EQ(standin::JournalNames(), std::vector<standin::CallName>{c.function}) << "one call, nothing else";
            standin::Call call = standin::Journal().at(0);
            std::vector<std::uintptr_t> expected{W(wrapper->GetData())};
            for (std::uintptr_t word : c.arguments(caller)) expected.push_back(word);
            EXPECT_EQ(Received(call, expected.size()), expected);
            if (answer == Answer::NullHandle) {
                EXPECT_EQ(expected[0], 0u);
            }
            if (answer == Answer::True && c.afterTrue) c.afterTrue(caller, call);
            if (answer == Answer::False && c.afterFalse) c.afterFalse(caller);
        }
    }
}

// Runs the rows without an out-parameter (the edits) on wrapper, each
// answering ResultSuccess, so that a test can read their values back.
template <class Wrapper, class Caller>
void RunEdits(const std::vector<ForwardCase<Wrapper, Caller>>& cases, Wrapper& wrapper, Caller& caller) {
    for (const ForwardCase<Wrapper, Caller>& c : cases) {
        if (!c.afterTrue) {
            EXPECT_EQ(c.run(wrapper, caller).GetCode(), ResultSuccess) << c.function;
        }
    }
}

#endif

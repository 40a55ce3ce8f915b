// The fault machinery that every library test leans on: which fault a call
// gets, how occurrences are counted, and that a thrown HostException reaches
// the test program as the very object that was thrown.
#include <gtest/gtest.h>

#include "VOKTMerix.h"
#include "VOKTMerixC.h"
#include "VOKTopParasolidC.h"
#include "support/HostTest.h"

namespace call = standin::call;

namespace {

// Checks how faults are chosen and counted, mostly by calling Detach on a real document and
// reading the code it answers. A fault can be tied to the n-th call of one name, to every call of
// a name, or to a position in the journal whatever the name. Building a Doc is itself a journaled
// call, so it moves the positions that follow. The later tests cover thrown exceptions, releases
// during unwinding, and the fast mode that switches the machinery off.
class Faults : public HostTest {};

struct Doc : VOKTDocument {
    Doc() : VOKTDocument("Parasolid", nullptr, "ZEMBMILPart") {}
};

// Detaching a document with nothing bound, or one already detached, answers 0, so any other code
// in these tests comes from a fault.
long Detach(void* doc) { return VOKTCDocument_DetachNativeData(doc); }

TEST_F(Faults, OccurrenceCountsCallsOfThatNameOnly) {
    Doc doc;
    void* h = doc.GetData();
    // Occurrence 3 is counted from here: the Detach calls below are 1, 2 and 3, and the
    // SetNativeData between them is skipped.
    standin::ScriptFault(call::VOKTCDocument_DetachNativeData, standin::Fault::Fail(0x01000007), 3);
    EXPECT_EQ(Detach(h), 0);
    VOKTCDocument_SetNativeData(h, nullptr, "X");  // another name does not count
    EXPECT_EQ(Detach(h), 0);
    EXPECT_EQ(Detach(h), 0x01000007);
    EXPECT_EQ(Detach(h), 0) << "a ScriptFault fires once";
    EXPECT_EQ(standin::FaultsFired(), 1u);
}

TEST_F(Faults, InjectedBeatsScriptedBeatsAlways) {
    Doc doc;  // position 0
    void* h = doc.GetData();
    standin::ScriptAlways(call::VOKTCDocument_DetachNativeData, standin::Fault::Fail(0x01000011));
    standin::ScriptFault(call::VOKTCDocument_DetachNativeData, standin::Fault::Fail(0x01000022), 1);
    standin::ScriptFault(call::VOKTCDocument_DetachNativeData, standin::Fault::Fail(0x01000044), 2);
    // The first Detach is at position 1 and takes this fault, but it still counts as occurrence 1
    // of its name, so the script for occurrence 1 is passed over for good. The second Detach then
    // meets the script for occurrence 2, and the later ones fall through to the standing fault.
    standin::InjectAtCall(1, standin::Fault::Fail(0x01000033));
    EXPECT_EQ(Detach(h), 0x01000033) << "injected at position 1";
    EXPECT_EQ(Detach(h), 0x01000044) << "the first script was counted by the injected call";
    EXPECT_EQ(Detach(h), 0x01000011);
    EXPECT_EQ(Detach(h), 0x01000011);
    // Removes the standing fault too, which would otherwise answer every further call.
    standin::ClearScripts();
    EXPECT_EQ(Detach(h), 0);
    // One injected, one scripted and two standing; the script that was passed over does not count
    // as fired.
    EXPECT_EQ(standin::FaultsFired(), 4u);
}

TEST_F(Faults, JournalPositionsRestartAfterClearJournal) {
    Doc doc;
    standin::ClearJournal();
    // Position 0 is the next call, although the constructor was journaled earlier. GetData leaves
    // no entry, which is why the journal holds just one below.
    standin::InjectAtCall(0, standin::Fault::Code(5));
    EXPECT_EQ(Detach(doc.GetData()), 5);
    ASSERT_EQ(standin::Journal().size(), 1u);
    EXPECT_EQ(standin::Journal()[0].words, std::vector<std::uintptr_t>{reinterpret_cast<std::uintptr_t>(doc.GetData())});
    EXPECT_TRUE(standin::IsDetached(doc.GetData())) << "a Code fault still does the work";
}

TEST_F(Faults, ThrowReachesTheTestProgramAsTheThrownObject) {
    standin::ScriptFault(call::VOKTZarnSystem_Deactivate, standin::Fault::Throw(7));
    void* token = nullptr;
    ExpectHostThrow([&] { VOKTZarnSystem_Deactivate(&token); }, 7);
    EXPECT_EQ(token, nullptr) << "a throw comes before any work";
    EXPECT_EQ(standin::ThrowCount(), 1u);

    standin::ScriptFault(call::VOKTValue_Constructor, standin::Fault::Throw(8));
    ExpectHostThrow([] { VOKTValue v; }, 8);
}

TEST_F(Faults, ACopyOfTheExceptionShowsAsAnotherAddress) {
    standin::HostException original(3);
    // Constructing the exception notes its address, while copying it does not. That is how a test
    // can tell the thrown object from a copy that carries the same id.
    EXPECT_EQ(standin::LastThrownAddress(), &original);
    standin::HostException copy(original);
    EXPECT_EQ(copy.id(), 3);
    EXPECT_NE(standin::LastThrownAddress(), static_cast<const void*>(&copy));
}

// Reactivate and the C layer's releases, which the library makes as
// ordinary calls, throw after their work unless an exception is passing, as
// from a destructor during unwinding.
TEST_F(Faults, ReleasesThrowOnlyWhereNoExceptionIsPassing) {
    // A destructor is noexcept by default, and an exception leaving it during unwinding ends the
    // program. If the fault were not held back, the whole run would stop here.
    struct Unwinding {
        void* token;
        ~Unwinding() { VOKTZarnSystem_Reactivate(token); }
    };
    void* token = nullptr;
    VOKTZarnSystem_Deactivate(&token);
    standin::ScriptAlways(standin::call::VOKTZarnSystem_Reactivate, standin::Fault::Throw(9));
    try {
        // Destroyed while the int is in flight, so Reactivate runs with an exception passing.
        Unwinding closing{token};
        throw 1;
    } catch (int) {
    }
    EXPECT_EQ(standin::FaultsFired(), 0u);
    EXPECT_EQ(standin::ThrowCount(), 0u);
    EXPECT_TRUE(standin::Errors().empty()) << "the Reactivate while unwinding did its work";

    // A fresh token under the same standing fault; now nothing is being unwound, so the fault
    // fires.
    VOKTZarnSystem_Deactivate(&token);
    ExpectHostThrow([&] { VOKTZarnSystem_Reactivate(token); }, 9);
    EXPECT_EQ(standin::LiveObjects().tokens, 0) << "the throw comes after the work";
    void** array = nullptr;
    VOKTParasolidC_CreateLayerObjectArray(1, array);
    standin::ScriptFault(standin::call::VOKTopParasolidC_ReleaseLayerObjectArray, standin::Fault::Throw(10));
    ExpectHostThrow([&] { VOKTopParasolidC_ReleaseLayerObjectArray(array); }, 10);
}

TEST_F(Faults, FastModeJournalsAndArmsNothing) {
    standin::SetFastMode(true);
    // Would throw out of the Detach below if fast mode did not make it void.
    standin::ScriptAlways(call::VOKTCDocument_DetachNativeData, standin::Fault::Throw());
    {
        Doc doc;
        EXPECT_EQ(Detach(doc.GetData()), 0);
        void* token = nullptr;
        VOKTZarnSystem_Deactivate(&token);
        VOKTZarnSystem_Reactivate(token);
    }
    standin::SetFastMode(false);
    EXPECT_TRUE(standin::Journal().empty());
    EXPECT_EQ(standin::FaultsFired(), 0u);
}

}  // namespace

// The harness can fail: each case named Fails... has a fault that the harness
// must report, the case named Passes... has none. The program answers 0 only
// when every case came out as its name says.
#include "Check.h"
#include "Console.h"
#include "VOKTParasolid.h"
#include "VOKTStandin.h"
#include "VOKTopParasolidC.h"

VOKTP_CASE(FailsOnAFalseCheck) { VOKTP_CHECK(sizeof(int) == 2); }

VOKTP_CASE(FailsOnUnequalValues) { VOKTP_CHECK_EQ(ResultFailure, ResultSuccess); }

VOKTP_CASE(FailsOnAHostObjectLeftAlive) { VOKTopParasolidC_CreateLayerFilterObject(); }

VOKTP_CASE(FailsOnAWrongRelease) {
    void* layer = VOKTopParasolidC_CreateLayerObject();
    VOKTopParasolidC_ReleaseLayerDataObject(layer);
    VOKTopParasolidC_ReleaseLayerDataObject(layer);
}

VOKTP_CASE(FailsOnAnEscapedHostException) {
    VOKTParasolidLayer layer;
    standin::ScriptFault(standin::call::VOKTopParasolidC_SetCurrent, standin::Fault::Throw(5));
    (void)layer.SetCurrent(true);
}

char* volatile kept = nullptr;
VOKTP_CASE(FailsOnALeakedBlock) { kept = new char[24]; }

VOKTP_CASE(PassesWhenAllIsWell) {
    VOKTParasolidLayer layer;
    VOKTP_CHECK(layer.SetCurrent(true).IsSuccess());
}

int main() {
    int wrong = 0;
    for (const check::Case* c = check::Registered(); c; c = c->next) {
        bool mustFail = c->name[0] == 'F';
        bool failed = check::Run(*c) != 0;
        standin::Print("%s %s: %s\n", failed == mustFail ? "[ ok ]" : "[WRONG]", c->name,
                     failed ? "reported failing" : "reported passing");
        if (failed != mustFail) ++wrong;
    }
    standin::Print("harness self-test: %d wrong\n", wrong);
    return wrong == 0 ? 0 : 1;
}

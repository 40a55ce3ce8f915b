// The host side of the bridge: each call runs the stand-in's own function,
// and a host exception stops here, as an id for VOKTBridge_TakeThrow.
#include "VOKTBridge.h"

#include "VOKTMerixC.h"
#include "VOKTStandin.h"
#include "VOKTopParasolidC.h"
#include "../VOKTMerix/MemberCalls.h"
#include "../VOKTop/MemberCalls.h"

namespace {

// One pending throw: id means something only while threw is true.
struct Thrown {
    bool threw;
    long id;
};
// Each thread has its own slot, so a throw caught on one thread is never reported on another.
// There is room for one throw: a second one overwrites an id not yet taken, and a later successful
// call does not clear it. A caller therefore asks VOKTBridge_TakeThrow right after each call.
thread_local Thrown thrown = {false, 0};

void Catch(const standin::HostException& e) { thrown = {true, e.id()}; }

template <class T>
T Zero() {
    // Value initialization gives 0, false or a null pointer. The host may return the same value
    // without throwing, so the result alone does not tell a caller that the call threw.
    return T();
}

}  // namespace

// args carries its own parentheses, so "host args" becomes a call: the GetLayerId entry expands to
// "return VOKTopParasolidC_GetLayerId (layer, id);". The result type is needed twice, for the
// signature and to pick Zero<result>.
#define VOKTB_DEFINE_FN(result, name, host, params, args) \
    extern "C" result VOKTBridge_##name params {          \
        try {                                             \
            return host args;                             \
        } catch (const standin::HostException& e) {       \
            Catch(e);                                     \
            return Zero<result>();                        \
        }                                                 \
    }
// With no result to zero, the pending id is the only sign that the host function threw.
#define VOKTB_DEFINE_PROC(name, host, params, args) \
    extern "C" void VOKTBridge_##name params {      \
        try {                                       \
            host args;                              \
        } catch (const standin::HostException& e) { \
            Catch(e);                               \
        }                                           \
    }
VOKTB_MERIXC_CALLS(VOKTB_DEFINE_FN, VOKTB_DEFINE_PROC)
VOKTB_PARASOLIDC_CALLS(VOKTB_DEFINE_FN, VOKTB_DEFINE_PROC)
VOKTB_MEMBER_CALLS(VOKTB_DEFINE_FN, VOKTB_DEFINE_PROC)

extern "C" int VOKTBridge_TakeThrow(long* id) {
    // *id stays unwritten when nothing is pending, so the caller may read it only after an answer
    // of 1.
    if (!thrown.threw) return 0;
    *id = thrown.id;
    // Emptying the slot makes the report single: after a throw with id 7, the first call writes 7
    // and returns 1, and the next returns 0.
    thrown = {false, 0};
    return 1;
}

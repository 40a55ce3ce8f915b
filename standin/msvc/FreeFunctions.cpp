// The free functions of VOKTMerixC (VOKTP_FACE_MERIXC) or VOKTopParasolidC
// (VOKTP_FACE_PARASOLIDC), each one bridge call.
#include "Checked.h"

#define VOKTP_FACE_FN(result, name, host, params, args) \
    result host params { return standin_face::Checked(VOKTBridge_##name args); }
#define VOKTP_FACE_PROC(name, host, params, args) \
    void host params {                            \
        VOKTBridge_##name args;                   \
        standin_face::ThrowIfHostThrew();         \
    }

#if defined(VOKTP_FACE_MERIXC)
#include "VOKTMerixC.h"
VOKTB_MERIXC_CALLS(VOKTP_FACE_FN, VOKTP_FACE_PROC)
#elif defined(VOKTP_FACE_PARASOLIDC)
#include "VOKTopParasolidC.h"
VOKTB_PARASOLIDC_CALLS(VOKTP_FACE_FN, VOKTP_FACE_PROC)
#endif

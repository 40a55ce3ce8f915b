// The forwarding rule: a result that starts as ResultFailure and becomes
// ResultSuccess only when the C layer answers true.
//
//   return voktp::Forward([&] { return VOKTopParasolidC_GetLayerId(data, id); });
//
// The C layer writes out-parameters itself; nothing here touches them.
#ifndef VOKTP_FRAME_FORWARD_H
#define VOKTP_FRAME_FORWARD_H

#include "VOKTParasolid.h"

namespace voktp {

template <class CLayerCall>
inline VOKTResult Forward(CLayerCall&& call) {
    VOKTResult result(ResultFailure);
    if (call()) result = ResultSuccess;
    return result;
}

}  // namespace voktp

#endif

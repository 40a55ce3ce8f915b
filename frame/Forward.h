// The forwarding rule: a result that starts as ResultFailure and becomes
// ResultSuccess only when the C layer answers true.
//
//   return voktp::Forward([&] { return VOKTopParasolidC_GetLayerId(data, id); });
//
// The C layer writes out-parameters itself; nothing here touches them.
// VOKTResult is the host's class with out-of-line members, so the result is
// built once, with its final code: a construction and a later assignment
// would be two calls into the host on every forwarding operation.
#ifndef VOKTP_FRAME_FORWARD_H
#define VOKTP_FRAME_FORWARD_H

#include "VOKTParasolid.h"

namespace voktp {

template <class CLayerCall>
inline VOKTResult Forward(CLayerCall&& call) {
    const bool answer = call();
    return VOKTResult(answer ? ResultSuccess : ResultFailure);
}

}  // namespace voktp

#endif

// How a Microsoft-ABI host face ends a bridge call: a host exception that the
// stand-in threw behind the bridge is thrown here, in the face's own DLL, as
// standin::HostException of this ABI.
#ifndef VOKTSTANDIN_FACE_CHECKED_H
#define VOKTSTANDIN_FACE_CHECKED_H

#include "VOKTBridge.h"

namespace standin_face {

void ThrowIfHostThrew();

template <class T>
T Checked(T result) {
    ThrowIfHostThrew();
    return result;
}

}  // namespace standin_face

#endif

// Handle adoption: a layer or layer filter takes over a C-layer handle.
// Null and the handle already held change nothing; otherwise the held handle
// goes back through release and the new one is held and owned.
#ifndef VOKTP_FRAME_ADOPTHANDLE_H
#define VOKTP_FRAME_ADOPTHANDLE_H

namespace voktp {

inline void AdoptHandle(void*& held, void* handle, void (*release)(void*)) {
    if (handle == nullptr || handle == held) return;
    if (held != nullptr) release(held);
    held = handle;
}

}  // namespace voktp

#endif

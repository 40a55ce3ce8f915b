// Handle adoption: a layer or layer filter takes over a C-layer handle.
// Null and the handle already held change nothing; otherwise the new one is
// held and owned, and then the one held before goes back through release.
// The new handle is held before the release is called, so that a release
// that throws leaves the object owning the handle it was given.
#ifndef VOKTP_FRAME_ADOPTHANDLE_H
#define VOKTP_FRAME_ADOPTHANDLE_H

namespace voktp {

inline void AdoptHandle(void*& held, void* handle, void (*release)(void*)) {
    if (handle == nullptr || handle == held) return;
    void* const former = held;
    held = handle;
    if (former != nullptr) release(former);
}

}  // namespace voktp

#endif

// Handles that the C layer handed out and that no wrapper has taken yet, taken
// in order. Whatever is still pending when the owner goes (an early return,
// an exception from a wrapper's constructor) goes back through Release, so no
// object is left owned by nobody:
//
//   voktp::PendingHandles<&VOKTopParasolidC_ReleaseLayerDataObject> pending(handles, count);
//   if (!pointers) return false;              // every non-null handle released
//   layer->SetData(pending.Next());           // may throw: Next() and the rest released
//   pending.Adopted();                        // the wrapper owns it now
//   pending.ReleaseNext();                    // no wrapper for this one
#ifndef VOKTP_LAYERS_PENDINGHANDLES_H
#define VOKTP_LAYERS_PENDINGHANDLES_H

namespace voktp {

template <void (*Release)(void*)>
class PendingHandles {
public:
    // handles is read, never changed or freed: it stays its owner's.
    PendingHandles(void* const* handles, int count) : handles_(handles), count_(count) {}
    // The C layer's object releasers do not throw; were one to, the process
    // would end here rather than leave objects behind unnoticed.
    ~PendingHandles() {
        while (next_ < count_) ReleaseNext();
    }
    PendingHandles(const PendingHandles&) = delete;
    PendingHandles& operator=(const PendingHandles&) = delete;

    void* Next() const { return handles_[next_]; }
    void Adopted() { ++next_; }
    void ReleaseNext() {
        void* handle = handles_[next_++];
        if (handle != nullptr) Release(handle);
    }

private:
    void* const* handles_;
    int count_;
    int next_ = 0;
};

}  // namespace voktp

#endif

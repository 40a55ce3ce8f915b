// Handles that the C layer handed out and that no wrapper has taken yet, taken
// in order. Whatever is still pending when the owner goes (an early return,
// an exception from a wrapper's constructor) goes back through Release, so no
// object is left owned by nobody:
//
//   voktp::PendingHandles<&VOKTopParasolidC_ReleaseLayerDataObject> pending(handles, count);
//   if (!pointers) { pending.ReleaseRest(); return false; }   // every non-null handle released
//   void* handle = pending.Next();
//   pending.Adopted();                        // the wrapper owns it from here
//   layer->SetData(handle);                   // holds it before any release that may throw
//   pending.ReleaseNext();                    // no wrapper for this one
//
// On the normal way out the rest is released by ReleaseRest, an ordinary
// call; the destructor releases only while an exception passes.
#ifndef VOKTP_LAYERS_PENDINGHANDLES_H
#define VOKTP_LAYERS_PENDINGHANDLES_H

namespace voktp {

template <void (*Release)(void*)>
class PendingHandles {
public:
    // handles is read, never changed or freed: it stays its owner's.
    PendingHandles(void* const* handles, int count) : handles_(handles), count_(count) {}
    // The C layer's object releasers are taken not to throw while an
    // exception passes; were one to, the process would end.
    ~PendingHandles() { ReleaseRest(); }
    PendingHandles(const PendingHandles&) = delete;
    PendingHandles& operator=(const PendingHandles&) = delete;

    void* Next() const { return handles_[next_]; }
    void Adopted() { ++next_; }
    // A null handle is no object: it is never released.
    void ReleaseNext() {
        void* handle = handles_[next_++];
        if (handle != nullptr) Release(handle);
    }
    void ReleaseRest() {
        while (next_ < count_) ReleaseNext();
    }

private:
    void* const* handles_;
    int count_;
    int next_ = 0;
};

}  // namespace voktp

#endif

// A constructor's guard over the handle its object holds. A constructor that
// throws runs no destructor, so an object the C layer made for it would be
// owned by nobody: unless Built() was called, the guard releases whatever
// handle the object holds when the guard goes.
//
//   voktp::ReleaseUnlessBuilt<&VOKTopParasolidC_ReleaseLayerFilterObject> unbuilt(data);
//   Init(...);                                // may throw once data holds an object
//   unbuilt.Built();                          // the destructor releases it from here
#ifndef VOKTP_LAYERS_RELEASEUNLESSBUILT_H
#define VOKTP_LAYERS_RELEASEUNLESSBUILT_H

namespace voktp {

template <void (*Release)(void*)>
class ReleaseUnlessBuilt {
public:
    // held is read when the guard goes, not now: it is the member itself.
    explicit ReleaseUnlessBuilt(void* const& held) : held_(held) {}
    // The C layer's object releasers are taken not to throw while an
    // exception passes; were one to, the process would end.
    ~ReleaseUnlessBuilt() {
        if (!built_ && held_ != nullptr) Release(held_);
    }
    ReleaseUnlessBuilt(const ReleaseUnlessBuilt&) = delete;
    ReleaseUnlessBuilt& operator=(const ReleaseUnlessBuilt&) = delete;

    void Built() { built_ = true; }

private:
    void* const& held_;
    bool built_ = false;
};

}  // namespace voktp

#endif

// Forwarding operations: one C-layer call on the held handle, its bool
// turned into a VOKTResult.
#include "VOKTParasolid.h"
#include "VOKTopParasolidC.h"

#include "Cases.h"

namespace bench {
namespace {

class LayerIdRead : public Operation {
public:
    // Sets the id once, before any measured call, so that both sides read the same stored value.
    LayerIdRead() { (void)layer_.SetLayerId(42); }
    void Wrapper() override {
        VOKTResult result = layer_.GetLayerId(id_);
        Keep(result);
    }
    void Direct() override {
        // Uses the handle taken from layer_, so this side makes its call on the object that
        // Wrapper works on.
        bool ok = VOKTopParasolidC_GetLayerId(handle_, id_);
        Keep(ok);
    }

private:
    VOKTParasolidLayer layer_;
    // Initialised from layer_, which therefore has to stay declared above it: members are built in
    // declaration order.
    void* handle_ = layer_.GetData();
    int id_ = 0;
};

class LayerColorWrite : public Operation {
public:
    void Wrapper() override {
        VOKTResult result = layer_.SetLayerColorRGBA(color_);
        Keep(result);
    }
    void Direct() override {
        bool ok = VOKTopParasolidC_SetLayerColorRGBA(handle_, color_);
        Keep(ok);
    }

private:
    VOKTParasolidLayer layer_;
    void* handle_ = layer_.GetData();
    // The same four values go in on every call, so repeated writes leave the same colour behind.
    float color_[4] = {0.25f, 0.5f, 0.75f, 1.0f};
};

}  // namespace

void AddForwardingCases(std::vector<Case>& cases) {
    cases.push_back({Group::Forwarding, "GetLayerId", 0, [] { return std::unique_ptr<Operation>(new LayerIdRead); }});
    cases.push_back(
        {Group::Forwarding, "SetLayerColorRGBA", 0, [] { return std::unique_ptr<Operation>(new LayerColorWrite); }});
}

}  // namespace bench

#include "VOKTop.h"
#include "World.h"

using namespace standin::world;
namespace call = standin::call;

VOKTopObject::VOKTopObject() : impl_(nullptr) {}

VOKTopObject::~VOKTopObject() {}

void VOKTopObject::SetImpl(void* impl) {
    Enter(call::VOKTopObject_SetImpl, {W(this), W(impl)});
    impl_ = impl;
}

void* VOKTopObject::GetImpl() const { return impl_; }

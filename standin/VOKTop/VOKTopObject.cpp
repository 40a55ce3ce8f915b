#include "MemberCalls.h"
#include "VOKTop.h"
#include "World.h"

using namespace standin::world;
namespace call = standin::call;
using standin::CallName;

VOKTopObject::VOKTopObject() : impl_(nullptr) {}

VOKTopObject::~VOKTopObject() {}

void standin_top::NoteSetImpl(const void* self, void* impl) { Enter(call::VOKTopObject_SetImpl, {W(self), W(impl)}); }

void VOKTopObject::SetImpl(void* impl) {
    standin_top::NoteSetImpl(this, impl);
    impl_ = impl;
}

void* VOKTopObject::GetImpl() const { return impl_; }

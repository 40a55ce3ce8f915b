#include "Checked.h"
#include "VOKTop.h"

VOKTopObject::VOKTopObject() : impl_(nullptr) {}

VOKTopObject::~VOKTopObject() {}

void VOKTopObject::SetImpl(void* impl) {
    VOKTBridge_NoteSetImpl(this, impl);
    standin_face::ThrowIfHostThrew();
    impl_ = impl;
}

void* VOKTopObject::GetImpl() const { return impl_; }

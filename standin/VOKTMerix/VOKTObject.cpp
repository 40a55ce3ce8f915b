#include "MemberCalls.h"
#include "QuietData.h"
#include "VOKTMerix.h"
#include "World.h"

using namespace standin::world;
namespace call = standin::call;
using standin::CallName;

namespace {
thread_local bool quiet = false;
}

VOKTObject::VOKTObject() : data_(nullptr) {}

VOKTObject::~VOKTObject() {}

bool VOKTObject::IsValid() const { return standin_merix::ObjectIsValid(this, data_); }

void* VOKTObject::GetData() const { return data_; }

void VOKTObject::SetData(void* data) {
    if (!quiet) standin_merix::NoteSetData(this, data);
    data_ = data;
}

namespace standin_merix {

bool ObjectIsValid(const void* self, void* data) {
    Armed armed = Enter(call::VOKTObject_IsValid, {W(self), W(data)});
    if (armed.is(standin::FaultKind::Fail)) return false;
    if (armed.is(standin::FaultKind::Code)) return armed.fault.code != 0;
    return data != nullptr;
}

void NoteSetData(const void* self, void* data) { Enter(call::VOKTObject_SetData, {W(self), W(data)}); }

void SetDataQuietly(VOKTObject& object, void* data) {
    quiet = true;
    object.SetData(data);
    quiet = false;
}

}  // namespace standin_merix

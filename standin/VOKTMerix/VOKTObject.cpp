#include "QuietData.h"
#include "VOKTMerix.h"
#include "World.h"

using namespace standin::world;
namespace call = standin::call;

namespace {
thread_local bool quiet = false;
}

VOKTObject::VOKTObject() : data_(nullptr) {}

VOKTObject::~VOKTObject() {}

bool VOKTObject::IsValid() const {
    Armed armed = Enter(call::VOKTObject_IsValid, {W(this), W(data_)});
    if (armed.is(standin::FaultKind::Fail)) return false;
    if (armed.is(standin::FaultKind::Code)) return armed.fault.code != 0;
    return data_ != nullptr;
}

void* VOKTObject::GetData() const { return data_; }

void VOKTObject::SetData(void* data) {
    if (!quiet) Enter(call::VOKTObject_SetData, {W(this), W(data)});
    data_ = data;
}

namespace standin_merix {

void SetDataQuietly(VOKTObject& object, void* data) {
    quiet = true;
    object.SetData(data);
    quiet = false;
}

}  // namespace standin_merix

#include "MemberCalls.h"
#include "VOKTMerix.h"
#include "World.h"

using namespace standin::world;
namespace call = standin::call;
using standin::CallName;

namespace standin_merix {

void BeginValue(const void* self) {
    Enter(call::VOKTValue_Constructor, {W(self)});
    Track(Kind::Value, self);
}

void EndValue(const void* self) {
    EnterNoThrow(call::VOKTValue_Destructor, {W(self)});
    Untrack(Kind::Value, self, call::VOKTValue_Destructor);
}

// The type handle that VOKTCDocument_GetNativeData hands out is the address
// of the type's text, so the handle is the text.
const char* ValueTypeName(const void* self, void* data) {
    Armed armed = Enter(call::VOKTValue_TypeName, {W(self), W(data)});
    if (armed.is(standin::FaultKind::Null)) return nullptr;
    return static_cast<const char*>(data);
}

}  // namespace standin_merix

VOKTValue::VOKTValue() { standin_merix::BeginValue(this); }

VOKTValue::~VOKTValue() { standin_merix::EndValue(this); }

VOKTValue::operator const char*() const { return standin_merix::ValueTypeName(this, GetData()); }

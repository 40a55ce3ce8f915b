#include "VOKTMerix.h"
#include "World.h"

using namespace standin::world;
namespace call = standin::call;

VOKTValue::VOKTValue() {
    Enter(call::VOKTValue_Constructor, {W(this)});
    Track(Kind::Value, this);
}

VOKTValue::~VOKTValue() {
    EnterNoThrow(call::VOKTValue_Destructor, {W(this)});
    Untrack(Kind::Value, this, call::VOKTValue_Destructor);
}

// The type handle that VOKTCDocument_GetNativeData hands out is the address
// of the type's text, so the handle is the text.
VOKTValue::operator const char*() const {
    Armed armed = Enter(call::VOKTValue_TypeName, {W(this), W(GetData())});
    if (armed.is(standin::FaultKind::Null)) return nullptr;
    return static_cast<const char*>(GetData());
}

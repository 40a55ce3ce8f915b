#include "VOKTMerix.h"
#include "World.h"

using namespace standin::world;

VOKTValue::VOKTValue() {
    Enter("VOKTValue::VOKTValue", {W(this)});
    Track(Kind::Value, this);
}

VOKTValue::~VOKTValue() {
    EnterNoThrow("VOKTValue::~VOKTValue", {W(this)});
    Untrack(Kind::Value, this, "VOKTValue::~VOKTValue");
}

// The type handle that VOKTCDocument_GetNativeData hands out is the address
// of the type's text, so the handle is the text.
VOKTValue::operator const char*() const {
    Armed armed = Enter("VOKTValue::operator const char*", {W(this), W(GetData())});
    if (armed.is(standin::FaultKind::Null)) return nullptr;
    return static_cast<const char*>(GetData());
}

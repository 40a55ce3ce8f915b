#include "Checked.h"
#include "VOKTMerix.h"

using standin_face::Checked;

VOKTValue::VOKTValue() {
    VOKTBridge_BeginValue(this);
    standin_face::ThrowIfHostThrew();
}

VOKTValue::~VOKTValue() { VOKTBridge_EndValue(this); }

VOKTValue::operator const char*() const { return Checked(VOKTBridge_ValueTypeName(this, GetData())); }

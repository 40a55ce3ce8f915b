#include "Checked.h"
#include "QuietData.h"
#include "VOKTMerix.h"

using standin_face::Checked;

namespace {
// Single-threaded, as this build's tests are: a module of this ABI has no
// thread-local storage without the static CRT.
bool quiet = false;
}  // namespace

VOKTObject::VOKTObject() : data_(nullptr) {}

VOKTObject::~VOKTObject() {}

bool VOKTObject::IsValid() const { return Checked(VOKTBridge_ObjectIsValid(this, data_)); }

void* VOKTObject::GetData() const { return data_; }

void VOKTObject::SetData(void* data) {
    if (!quiet) {
        VOKTBridge_NoteSetData(this, data);
        standin_face::ThrowIfHostThrew();
    }
    data_ = data;
}

void standin_merix::SetDataQuietly(VOKTObject& object, void* data) {
    quiet = true;
    object.SetData(data);
    quiet = false;
}

#include "AdoptPayload.h"
#include "MemberCalls.h"
#include "VOKTop.h"
#include "World.h"

using namespace standin::world;
namespace call = standin::call;
using standin::CallName;

namespace {

const void* ReadPayload(const VOKTopVisuData& data) { return data.GetPayload(); }

const bool registered = (SetVisuDataReader(&ReadPayload), true);

}  // namespace

namespace standin_top {

void* CopyVisuData(const void* payload) { return CopyVisuPayload(payload, Kind::VisuPayload); }

void* AssignVisuData(const void* self, const void* other, const void* otherPayload, void* old) {
    Enter(call::VOKTopVisuData_Assign, {W(self), W(other)});
    void* copy = CopyVisuPayload(otherPayload, Kind::VisuPayload);
    FreeVisuPayload(old, Kind::VisuPayload, call::VOKTopVisuData_Assign);
    return copy;
}

void EndVisuData(const void* self, void* payload) {
    EnterNoThrow(call::VOKTopVisuData_Destructor, {W(self)});
    FreeVisuPayload(payload, Kind::VisuPayload, call::VOKTopVisuData_Destructor);
}

}  // namespace standin_top

VOKTopVisuData::VOKTopVisuData() : payload_(standin_top::TakeAdopted()) {}

// Not journaled: copy elision makes the number of copies unpredictable.
VOKTopVisuData::VOKTopVisuData(const VOKTopVisuData& other) : payload_(standin_top::CopyVisuData(other.payload_)) {}

VOKTopVisuData& VOKTopVisuData::operator=(const VOKTopVisuData& other) {
    payload_ = standin_top::AssignVisuData(this, &other, other.payload_, payload_);
    return *this;
}

VOKTopVisuData::~VOKTopVisuData() { standin_top::EndVisuData(this, payload_); }

void* VOKTopVisuData::GetPayload() const { return payload_; }

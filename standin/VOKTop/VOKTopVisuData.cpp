#include "AdoptPayload.h"
#include "VOKTop.h"
#include "World.h"

using namespace standin::world;
namespace call = standin::call;

namespace {

thread_local void* adopted = nullptr;

const void* ReadPayload(const VOKTopVisuData& data) { return data.GetPayload(); }

const bool registered = (SetVisuDataReader(&ReadPayload), true);

}  // namespace

namespace standin_top {

void AdoptNext(void* payload) { adopted = payload; }

void* TakeAdopted() {
    void* p = adopted;
    adopted = nullptr;
    return p;
}

}  // namespace standin_top

VOKTopVisuData::VOKTopVisuData() : payload_(standin_top::TakeAdopted()) {}

// Not journaled: copy elision makes the number of copies unpredictable.
VOKTopVisuData::VOKTopVisuData(const VOKTopVisuData& other)
    : payload_(CopyVisuPayload(other.payload_, Kind::VisuPayload)) {}

VOKTopVisuData& VOKTopVisuData::operator=(const VOKTopVisuData& other) {
    Enter(call::VOKTopVisuData_Assign, {W(this), W(&other)});
    void* copy = CopyVisuPayload(other.payload_, Kind::VisuPayload);
    FreeVisuPayload(payload_, Kind::VisuPayload, call::VOKTopVisuData_Assign);
    payload_ = copy;
    return *this;
}

VOKTopVisuData::~VOKTopVisuData() {
    EnterNoThrow(call::VOKTopVisuData_Destructor, {W(this)});
    FreeVisuPayload(payload_, Kind::VisuPayload, call::VOKTopVisuData_Destructor);
}

void* VOKTopVisuData::GetPayload() const { return payload_; }

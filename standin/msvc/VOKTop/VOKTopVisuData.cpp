#include "AdoptPayload.h"
#include "Checked.h"
#include "VOKTop.h"

using standin_face::Checked;

VOKTopVisuData::VOKTopVisuData() : payload_(standin_top::TakeAdopted()) {}

VOKTopVisuData::VOKTopVisuData(const VOKTopVisuData& other) : payload_(VOKTBridge_CopyVisuData(other.payload_)) {}

VOKTopVisuData& VOKTopVisuData::operator=(const VOKTopVisuData& other) {
    payload_ = Checked(VOKTBridge_AssignVisuData(this, &other, other.payload_, payload_));
    return *this;
}

VOKTopVisuData::~VOKTopVisuData() { VOKTBridge_EndVisuData(this, payload_); }

void* VOKTopVisuData::GetPayload() const { return payload_; }

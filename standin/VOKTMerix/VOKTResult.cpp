#include "VOKTMerix.h"

namespace {

// The top byte marks a failure; small positive codes are successes with a
// warning.
bool Succeeds(long code) { return (static_cast<unsigned long>(code) & 0xFF000000ul) == 0; }

}  // namespace

VOKTResult::VOKTResult(long code) : code_(code) {}

VOKTResult& VOKTResult::operator=(long code) {
    code_ = code;
    return *this;
}

bool VOKTResult::IsSuccess() const { return Succeeds(code_); }

VOKTResult& VOKTResult::operator&=(VOKTResult other) {
    if (Succeeds(code_) && !Succeeds(other.code_)) code_ = other.code_;
    return *this;
}

long VOKTResult::GetCode() const { return code_; }

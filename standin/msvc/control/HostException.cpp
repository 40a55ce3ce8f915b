#include "Checked.h"
#include "VOKTStandin.h"

namespace standin {

HostException::HostException(long id) : id_(id) { VOKTBridge_NoteThrown(this); }

HostException::HostException(const HostException& other) : id_(other.id_) {}

HostException::~HostException() {}

const char* HostException::what() const { return "stand-in host exception"; }

long HostException::id() const { return id_; }

}  // namespace standin

void standin_face::ThrowIfHostThrew() {
    long id = 0;
    if (VOKTBridge_TakeThrow(&id)) throw standin::HostException(id);
}

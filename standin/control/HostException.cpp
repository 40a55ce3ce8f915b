/*
 * Each newly constructed exception records its address and adds to a count in the shared state,
 * where the functions below read both under the same lock.
 */
#include "State.h"

namespace standin {

using detail::Lock;
using detail::S;

HostException::HostException(long id) : id_(id) {
    Lock lock(S().mutex);
    // For comparing addresses, not for dereferencing: the exception may be gone when this is read.
    S().lastThrown = this;
    ++S().throwCount;
}

// Leaves LastThrownAddress alone, so that a caught copy differs from it.
HostException::HostException(const HostException& other) : std::exception(other), id_(other.id_) {}

HostException::~HostException() throw() {}

const char* HostException::what() const throw() { return "stand-in host exception"; }

long HostException::id() const { return id_; }

const void* LastThrownAddress() {
    Lock lock(S().mutex);
    return S().lastThrown;
}

void world::NoteThrown(const void* address) {
    Lock lock(S().mutex);
    S().lastThrown = address;
}

std::size_t ThrowCount() {
    Lock lock(S().mutex);
    return S().throwCount;
}

}  // namespace standin

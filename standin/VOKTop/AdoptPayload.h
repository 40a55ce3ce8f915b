// How VOKTopVisuImportResult builds a VOKTopVisuData around a payload of its
// making: the next default-constructed VOKTopVisuData on this thread takes it.
#ifndef VOKTOP_ADOPTPAYLOAD_H
#define VOKTOP_ADOPTPAYLOAD_H

#if defined(VOKTP_NO_STANDARD_LIBRARY)
// A module of the Microsoft-ABI build has no thread-local storage without the
// static CRT; the tests there run on one thread.
#  define VOKTOP_PER_THREAD
#else
#  define VOKTOP_PER_THREAD thread_local
#endif

namespace standin_top {

inline void*& Adopted() {
    static VOKTOP_PER_THREAD void* adopted = nullptr;
    return adopted;
}

inline void AdoptNext(void* payload) { Adopted() = payload; }

inline void* TakeAdopted() {
    void* p = Adopted();
    Adopted() = nullptr;
    return p;
}

}  // namespace standin_top

#endif

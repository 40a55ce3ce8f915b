// The runtime support's allocation functions (runtime/Allocation.cpp)
// with a new-handler: retried while the handler frees something, null from
// the nothrow forms and a throw from the others when it does not, also when
// it says so by throwing std::bad_alloc.
//
// Wine's ucrtbase installs no new-handler (its _set_new_handler keeps
// nothing), so this program stands in for ucrtbase's _callnewh itself: its
// import slot, which the allocation functions linked into this program call
// through, is defined here and calls the handler a case installs. The
// library's DLL keeps ucrtbase's.
#include "Kit.h"
#include "frame/StandardLibrary.h"

namespace std {
[[noreturn]] __declspec(dllimport) void __cdecl _Xbad_alloc();
}  // namespace std

namespace {

typedef int(__cdecl* NewHandler)(std::size_t bytes);
NewHandler installed = nullptr;

int __cdecl CallNewHandler(std::size_t bytes) { return installed ? installed(bytes) : 0; }

}  // namespace

extern "C" int(__cdecl* const voktpCallNewHandlerSlot)(std::size_t) __asm__("__imp___callnewh") = CallNewHandler;

namespace {

// More than a 32-bit process can be given.
const std::size_t kTooMuch = 0xFFFF0000u;

int handlerCalls = 0;
int __cdecl FreesNothing(std::size_t) { return ++handlerCalls, 0; }
int __cdecl FreesTwiceThenNothing(std::size_t) { return ++handlerCalls < 3 ? 1 : 0; }
int __cdecl ThrowsBadAlloc(std::size_t) {
    ++handlerCalls;
    std::_Xbad_alloc();
}

// Runs one allocation of kTooMuch with handler installed; answers whether the
// form threw, and the block in result.
template <class Allocate>
bool ThrowsWith(NewHandler handler, Allocate allocate, void*& result) {
    handlerCalls = 0;
    result = reinterpret_cast<void*>(1);
    installed = handler;
    bool threw = false;
    try {
        result = allocate();
    } catch (...) {
        threw = true;
    }
    installed = nullptr;
    return threw;
}

void* Nothrow() { return operator new(kTooMuch, std::nothrow); }
void* NothrowArray() { return operator new[](kTooMuch, std::nothrow); }
void* Throwing() { return operator new(kTooMuch); }

}  // namespace

VOKTP_CASE(NothrowNewAnswersNullWhenTheHandlerThrows) {
    void* (*const forms[])() = {Nothrow, NothrowArray};
    for (void* (*form)() : forms) {
        void* block = nullptr;
        VOKTP_CHECK(!ThrowsWith(ThrowsBadAlloc, form, block));
        VOKTP_CHECK(block == nullptr);
        VOKTP_CHECK_EQ(handlerCalls, 1);
    }
}

VOKTP_CASE(NewRetriesWhileTheHandlerFreesSomething) {
    void* block = nullptr;
    VOKTP_CHECK(!ThrowsWith(FreesTwiceThenNothing, Nothrow, block));
    VOKTP_CHECK(block == nullptr);
    VOKTP_CHECK_EQ(handlerCalls, 3);
    VOKTP_CHECK(!ThrowsWith(FreesNothing, NothrowArray, block));
    VOKTP_CHECK(block == nullptr);
    VOKTP_CHECK_EQ(handlerCalls, 1);
}

VOKTP_CASE(ThrowingNewThrowsWhetherTheHandlerThrowsOrNot) {
    void* block = nullptr;
    VOKTP_CHECK(ThrowsWith(ThrowsBadAlloc, Throwing, block));
    VOKTP_CHECK_EQ(handlerCalls, 1);
    VOKTP_CHECK(ThrowsWith(FreesNothing, Throwing, block));
    VOKTP_CHECK_EQ(handlerCalls, 1);
    VOKTP_CHECK(ThrowsWith(nullptr, Throwing, block));
    VOKTP_CHECK_EQ(handlerCalls, 0);
}

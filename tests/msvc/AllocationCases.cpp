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
#include "Console.h"
#include "frame/StandardLibrary.h"

namespace std {
[[noreturn]] __declspec(dllimport) void __cdecl _Xbad_alloc();
// What msvcp140 throws for it, caught here by its name as a handler matches
// it; nothing of the class itself is used.
class bad_alloc {};
}  // namespace std

void operator delete(void* block, std::size_t bytes) noexcept;
void operator delete[](void* block, std::size_t bytes) noexcept;
void operator delete(void* block, const std::nothrow_t&) noexcept;
void operator delete[](void* block, const std::nothrow_t&) noexcept;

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
std::size_t handlerAsked = 0;  // what the handler was last told the request was
int __cdecl FreesNothing(std::size_t bytes) { return handlerAsked = bytes, ++handlerCalls, 0; }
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

const std::size_t kLargest = ~std::size_t(0);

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
    VOKTP_CHECK_EQ(handlerAsked, kTooMuch);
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

// Without a handler, every form fails as it must, for a size beyond reach and
// for the largest size, which a size adjustment could wrap to a small one.
VOKTP_CASE(EachFormOfNewFailsAsItMust) {
    enum Outcome { Block, Null, BadAlloc, OtherThrow };
    typedef void* (*Form)(std::size_t);
    struct Case {
        const char* form;
        Form allocate;
        Outcome expected;
    };
    const Case cases[] = {
        {"new", [](std::size_t n) { return operator new(n); }, BadAlloc},
        {"new[]", [](std::size_t n) { return operator new[](n); }, BadAlloc},
        {"new nothrow", [](std::size_t n) { return operator new(n, std::nothrow); }, Null},
        {"new[] nothrow", [](std::size_t n) { return operator new[](n, std::nothrow); }, Null},
    };
    const std::size_t sizes[] = {kTooMuch, kLargest};
    for (const Case& c : cases)
        for (std::size_t bytes : sizes) {
            Outcome outcome = OtherThrow;
            try {
                void* block = c.allocate(bytes);
                outcome = block ? Block : Null;
                operator delete(block);
            } catch (const std::bad_alloc&) {
                outcome = BadAlloc;
            } catch (...) {
            }
            if (outcome != c.expected) standin::Print("  %s of 0x%lX bytes\n", c.form, static_cast<unsigned long>(bytes));
            VOKTP_CHECK_EQ(outcome, c.expected);
        }
}

// Every form of delete gives its block back: the harness finds any block a
// case leaves on the C runtime's heap.
VOKTP_CASE(EachFormOfDeleteFrees) {
    const std::size_t kBytes = 40;
    operator delete(operator new(kBytes));
    operator delete[](operator new[](kBytes));
    operator delete(operator new(kBytes), kBytes);
    operator delete[](operator new[](kBytes), kBytes);
    operator delete(operator new(kBytes, std::nothrow), std::nothrow);
    operator delete[](operator new[](kBytes, std::nothrow), std::nothrow);
}

// A request of 0 bytes gets a block of its own from every form, as the
// language asks: not null, not a block another request holds, and freed by
// the form's delete (the harness finds a block left behind).
VOKTP_CASE(EachFormOfNewGivesZeroBytesABlockOfItsOwn) {
    struct Form {
        const char* name;
        void* (*allocate)();
        void (*free)(void*);
    };
    const Form forms[] = {
        {"new", [] { return operator new(0); }, [](void* block) { operator delete(block); }},
        {"new[]", [] { return operator new[](0); }, [](void* block) { operator delete[](block); }},
        {"new, sized delete", [] { return operator new(0); }, [](void* block) { operator delete(block, std::size_t(0)); }},
        {"new[], sized delete[]", [] { return operator new[](0); }, [](void* block) { operator delete[](block, std::size_t(0)); }},
        {"new nothrow", [] { return operator new(0, std::nothrow); },
         [](void* block) { operator delete(block, std::nothrow); }},
        {"new[] nothrow", [] { return operator new[](0, std::nothrow); },
         [](void* block) { operator delete[](block, std::nothrow); }},
    };
    for (const Form& form : forms) {
        void* first = nullptr;
        void* second = nullptr;
        bool threw = false;
        try {
            first = form.allocate();
            second = form.allocate();
        } catch (...) {
            threw = true;
        }
        const bool own = first != nullptr && second != nullptr && first != second;
        if (!own) standin::Print("  %s of 0 bytes%s\n", form.name, threw ? " threw" : "");
        VOKTP_CHECK(own);
        form.free(first);
        form.free(second);
    }
}

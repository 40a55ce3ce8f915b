#include <mutex>
#include <unordered_set>
#include <vector>

#include "VOKTMerixC.h"
#include "World.h"

using namespace standin::world;
namespace call = standin::call;
using standin::CallName;

namespace {

struct Token {
    unsigned serial;
};

// Tokens handed out and not yet reactivated, and those reactivated since the
// reset, kept so that no token's address comes back within a run; never
// destroyed, so that Reset may run at any time.
struct Tokens {
    std::mutex mutex;
    std::unordered_set<Token*> held;
    std::vector<Token*> retired;
    unsigned next = 0;
};

Tokens& Held() {
    static Tokens* tokens = new Tokens;
    return *tokens;
}

void FreeAllTokens() {
    std::lock_guard<std::mutex> lock(Held().mutex);
    for (Token* t : Held().held) delete t;
    for (Token* t : Held().retired) delete t;
    Held().held.clear();
    Held().retired.clear();
}

const bool registered = (OnReset(&FreeAllTokens), true);

}  // namespace

void VOKTZarnSystem_Deactivate(void** token) {
    Enter(call::VOKTZarnSystem_Deactivate, {W(token)});
    Token* t = new Token;
    {
        std::lock_guard<std::mutex> lock(Held().mutex);
        t->serial = ++Held().next;
        Held().held.insert(t);
    }
    Track(Kind::Token, t);
    *token = t;
    NoteResult(W(t));
}

// Runs during unwinding too: a Throw fault fires, after the work, only when
// no exception is passing.
void VOKTZarnSystem_Reactivate(void* token) {
    const Armed armed = EnterRelease(call::VOKTZarnSystem_Reactivate, {W(token)});
    if (Untrack(Kind::Token, token, call::VOKTZarnSystem_Reactivate)) {
        Token* t = static_cast<Token*>(token);
        std::lock_guard<std::mutex> lock(Held().mutex);
        if (Held().held.erase(t)) {
            if (FastMode())
                delete t;
            else
                Held().retired.push_back(t);
        }
    }
    FinishRelease(armed);
}

// What the cases of the Microsoft-ABI test program share.
#ifndef VOKTP_TESTS_MSVC_KIT_H
#define VOKTP_TESTS_MSVC_KIT_H

#include "Check.h"
#include "VOKTParasolid.h"
#include "VOKTStandin.h"

namespace kit {

inline long Code(const VOKTResult& result) { return result.GetCode(); }

template <class Unit>
bool SameText(const Unit* a, const Unit* b) {
    if (!a || !b) return a == b;
    for (; *a == *b; ++a, ++b)
        if (*a == 0) return true;
    return false;
}

inline bool SameText(void* document, const char* expected, void (*read)(void*, char*, int)) {
    char text[256];
    read(document, text, sizeof text);
    return SameText(static_cast<const char*>(text), expected);
}

// Balanced deactivation: every token handed out went back once.
inline bool BracketsClosed() {
    return standin::CallCount(standin::call::VOKTZarnSystem_Deactivate) ==
               standin::CallCount(standin::call::VOKTZarnSystem_Reactivate) &&
           standin::LiveObjects().tokens == 0;
}

}  // namespace kit

#endif

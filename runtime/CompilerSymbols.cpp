// Symbols that the compiler's output refers to and the static CRT would
// define: the vftable of type_info, at which every RTTI type descriptor (and
// so every thrown type) points, and _fltused, named by floating-point code.
#include "runtime/CRuntime.h"

namespace {

// The one virtual function of type_info, its scalar deleting destructor;
// type_info has nothing to destroy.
void* __thiscall DeleteTypeInfo(void* self, unsigned flags) {
    if (flags & 1) ::operator delete(self);
    return self;
}

}  // namespace

// The compiler never emits this vftable (it treats type_info as the
// runtime's), so it is laid out here under its decorated name. It has no RTTI
// locator before it: no one asks for the type of a type_info.
extern "C" const void* const voktpTypeInfoVftable[] __asm__("??_7type_info@@6B@");
extern "C" const void* const voktpTypeInfoVftable[] = {reinterpret_cast<const void*>(&DeleteTypeInfo)};

extern "C" int _fltused = 0x9875;

// A DLL with an exception handler and no load-config record: lld-link marks
// it NO_SEH, and Windows would refuse its handler. The SafeSEH check must
// say so.

// Called through pointers that the optimiser cannot see through, so that
// work may throw and Guard's destructor must run while it unwinds.
void (*volatile work)() = nullptr;
void (*volatile cleanUp)() = nullptr;

// guard(nocf): the module has no runtime support, so no guard check pointer.
struct Guard {
    __declspec(guard(nocf)) ~Guard() { cleanUp(); }
};

__declspec(dllexport) __declspec(guard(nocf)) void Guarded() {
    Guard guard;
    work();
}

// A DLL with an exception handler and no load-config record: lld-link marks
// it NO_SEH, and Windows would refuse its handler. The SafeSEH check must
// say so.

// Called through pointers that the optimiser cannot see through, so that
// work may throw and Guard's destructor must run while it unwinds.
void (*volatile work)() = nullptr;
void (*volatile cleanUp)() = nullptr;

struct Guard {
    ~Guard() { cleanUp(); }
};

__declspec(dllexport) void Guarded() {
    Guard guard;
    work();
}

// A DLL with an exception handler and no load-config record: lld-link marks
// it NO_SEH, and Windows would refuse its handler. The SafeSEH check must
// say so.
struct Guard {
    ~Guard();
};
Guard::~Guard() {}

// Called through a pointer, so that it may throw and Guard needs unwinding.
void (*volatile work)() = nullptr;

__declspec(dllexport) void Guarded() {
    Guard guard;
    work();
}

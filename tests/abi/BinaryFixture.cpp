// A DLL with what each rule of the binary check looks at: an array on the
// stack (a cookie check), an exception handler (SafeSEH), an indirect call
// (Control Flow Guard) and, when VOKTP_FOREIGN_IMPORT is set, an import from
// a DLL that no module of this build may use. Built once per rule with the
// option that breaks that rule, it must fail the check for it.
void (*volatile work)() = nullptr;
void (*volatile cleanUp)() = nullptr;

struct Guard {
    ~Guard() { cleanUp(); }
};

extern "C" __declspec(dllexport) int Guarded(int index) {
    Guard guard;
    volatile char buffer[16];
    buffer[index & 15] = 1;
    work();
    return buffer[0];
}

#if defined(VOKTP_FOREIGN_IMPORT)
extern "C" __declspec(dllimport) int __stdcall MessageBeep(unsigned type);
extern "C" __declspec(dllexport) int Beep() { return MessageBeep(0); }
#endif

// One export, so that the link writes an import library; no entry point and
// nothing that needs the runtime support.
extern "C" __declspec(dllexport) int Guarded() { return 1; }

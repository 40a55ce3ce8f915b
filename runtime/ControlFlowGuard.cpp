// What Control Flow Guard (/guard:cf) asks of a module, which the static CRT
// defines: before every indirect call the compiler calls the function that
// __guard_check_icall_fptr points at, with the target in ecx. In the image
// it is a check that lets every call through; a Windows loader that enforces
// the guard replaces the pointer with its own check against the module's
// table of valid targets (the load-config record names the pointer and the
// table, LoadConfig.cpp). The pointer lies in the read-only section .00cfg,
// which only the loader writes.
namespace {

void __fastcall AllowEveryTarget(void*) {}

}  // namespace

#pragma section(".00cfg", read)
extern "C" __declspec(allocate(".00cfg")) void(__fastcall* const __guard_check_icall_fptr)(void*) =
    &AllowEveryTarget;

#include "runtime/StaticConstructors.h"

#include "runtime/CRuntime.h"

// The linker sorts the sections .CRT$XC* by name and keeps them (they are no
// COMDATs), so these two enclose every .CRT$XCU entry of the module.
#pragma section(".CRT$XCA", long, read)
#pragma section(".CRT$XCZ", long, read)

namespace {
__declspec(allocate(".CRT$XCA")) const VoktpInitFunction constructorsFirst[] = {nullptr};
__declspec(allocate(".CRT$XCZ")) const VoktpInitFunction constructorsLast[] = {nullptr};
}  // namespace

void voktp_runtime::RunStaticConstructors() {
    _initterm(const_cast<VoktpInitFunction*>(constructorsFirst), const_cast<VoktpInitFunction*>(constructorsLast));
}

// The load-config record of a 32-bit image, the static CRT's
// _load_config_used. It tells the loader where the SafeSEH table is (without
// the record the linker marks the image NO_SEH, and Windows then refuses every
// exception handler in it; wine ignores the flag, so only this record and the
// check on it guard against that), where the stack cookie lies
// (SecurityCookie.cpp), and what Control Flow Guard needs: the check pointer
// (ControlFlowGuard.cpp), the table of valid call targets and the guard's
// flags, which lld-link builds for a module linked with /guard:cf.
//
// Pointer-sized fields are pointers, so that the record is constant data;
// in a 32-bit image each is one 32-bit word, as the format has them.
extern "C" {
// Defined by the linker: the table of the image's registered handlers and
// the table of its valid indirect-call targets; their counts and the guard's
// flags as the addresses of absolute symbols.
extern const void* const __safe_se_handler_table[];
extern const char __safe_se_handler_count;
extern const void* const __guard_fids_table[];
extern const char __guard_fids_count;
extern const char __guard_flags;

extern unsigned long __security_cookie;
extern void(__fastcall* const __guard_check_icall_fptr)(void*);
}

namespace {

struct LoadConfigDirectory32 {
    unsigned long size;
    unsigned long timeDateStamp;
    unsigned short majorVersion;
    unsigned short minorVersion;
    unsigned long globalFlagsClear;
    unsigned long globalFlagsSet;
    unsigned long criticalSectionDefaultTimeout;
    unsigned long deCommitFreeBlockThreshold;
    unsigned long deCommitTotalFreeThreshold;
    const void* lockPrefixTable;
    unsigned long maximumAllocationSize;
    unsigned long virtualMemoryThreshold;
    unsigned long processHeapFlags;
    unsigned long processAffinityMask;
    unsigned short csdVersion;
    unsigned short dependentLoadFlags;
    const void* editList;
    const void* securityCookie;
    const void* seHandlerTable;
    const void* seHandlerCount;
    const void* guardCFCheckFunctionPointer;
    const void* guardCFDispatchFunctionPointer;
    const void* guardCFFunctionTable;
    const void* guardCFFunctionCount;
    const void* guardFlags;
};

static_assert(sizeof(void*) == 4, "a 32-bit image's record");
static_assert(sizeof(LoadConfigDirectory32) == 0x5C, "the record up to GuardFlags");

}  // namespace

extern "C" const LoadConfigDirectory32 _load_config_used = {
    sizeof(LoadConfigDirectory32), 0, 0, 0, 0, 0, 0, 0, 0, nullptr, 0, 0, 0, 0, 0, 0, nullptr,
    &__security_cookie, __safe_se_handler_table, &__safe_se_handler_count,
    &__guard_check_icall_fptr, nullptr, __guard_fids_table, &__guard_fids_count, &__guard_flags,
};

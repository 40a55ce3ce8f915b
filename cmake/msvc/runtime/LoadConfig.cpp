// The load-config record of a 32-bit image, the static CRT's
// _load_config_used. Its only content of ours is the SafeSEH table that
// lld-link builds: without the record the linker marks the image NO_SEH,
// and Windows then refuses every exception handler in it (wine ignores the
// flag, so only this record and the check on it guard against that).
//
// Pointer-sized fields are pointers, so that the record is constant data;
// in a 32-bit image each is one 32-bit word, as the format has them.
extern "C" {
// Defined by the linker: the table of the image's registered handlers, and
// their count as the address of an absolute symbol.
extern const void* const __safe_se_handler_table[];
extern const char __safe_se_handler_count;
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
    const void* securityCookie;  // none: the modules build with /GS-
    const void* seHandlerTable;
    const void* seHandlerCount;
    const void* guardCFCheckFunctionPointer;
    const void* guardCFDispatchFunctionPointer;
    const void* guardCFFunctionTable;
    unsigned long guardCFFunctionCount;
    unsigned long guardFlags;
};

static_assert(sizeof(void*) == 4, "a 32-bit image's record");
static_assert(sizeof(LoadConfigDirectory32) == 0x5C, "the record up to GuardFlags");

}  // namespace

extern "C" const LoadConfigDirectory32 _load_config_used = {
    sizeof(LoadConfigDirectory32), 0, 0, 0, 0, 0, 0, 0, 0, nullptr, 0, 0, 0, 0, 0, 0, nullptr, nullptr,
    __safe_se_handler_table, &__safe_se_handler_count, nullptr, nullptr, nullptr, 0, 0,
};

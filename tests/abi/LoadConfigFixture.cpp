// The runtime support's load-config record (runtime/LoadConfig.cpp) with one
// thing broken, for the rules of the binary check that read where the record
// points; linked with BinaryFixture.cpp, it stands in for the runtime's
// record (an object's symbol wins over an archive member's). One of:
//   VOKTP_NULL_SEH_TABLE          the SafeSEH table's address is null, its count kept
//   VOKTP_NULL_CFG_TABLE          the same for the table of valid call targets
//   VOKTP_WRITABLE_SEH_TABLE      the SafeSEH table's address is that of writable data
//   VOKTP_FOREIGN_CFG_TABLE       the CFG table's address is that of read-only data
//                                 that holds no code addresses
//   VOKTP_DESCENDING_CFG_TABLE    ... of a table of code addresses that descend
//   VOKTP_SHARED_TABLES           the CFG table's address is the SafeSEH table's
//   VOKTP_WRITABLE_RECORD         the record lies in writable data
//   VOKTP_WRITABLE_CHECK_POINTER  the guard's check pointer lies in writable data
//                                 (in place of the runtime's ControlFlowGuard.cpp,
//                                 which puts it in .00cfg: lld-link merges that
//                                 into .rdata read-only, even from a writable
//                                 section of an object)
//   VOKTP_OTHER_COOKIE            the cookie the record names holds another value
//                                 than the default in the image
//   VOKTP_ZERO_COOKIE             ... holds 0, in the zeros the loader adds to .data
extern "C" {
extern const void* const __safe_se_handler_table[];
extern const char __safe_se_handler_count;
extern const void* const __guard_fids_table[];
extern const char __guard_fids_count;
extern const char __guard_flags;
extern unsigned long __security_cookie;
}

#if defined(VOKTP_NULL_SEH_TABLE)
#define VOKTP_SEH_TABLE nullptr
#elif defined(VOKTP_WRITABLE_SEH_TABLE)
namespace {
unsigned long writableTable[64];
}
#define VOKTP_SEH_TABLE writableTable
#else
#define VOKTP_SEH_TABLE __safe_se_handler_table
#endif

#if defined(VOKTP_NULL_CFG_TABLE)
#define VOKTP_CFG_TABLE nullptr
#elif defined(VOKTP_FOREIGN_CFG_TABLE)
// Image-relative addresses of read-only data (the table itself), more of
// them than the count.
extern "C" const unsigned long voktpForeignTable[16];
__asm__(".section .rdata,\"dr\"\n"
        ".p2align 2\n"
        "_voktpForeignTable:\n"
        ".rept 16\n"
        ".rva _voktpForeignTable\n"
        ".endr\n");
#define VOKTP_CFG_TABLE voktpForeignTable
#elif defined(VOKTP_DESCENDING_CFG_TABLE)
// Image-relative addresses, as the table holds them, which only the
// assembler writes as constants (.rva): the later function first, and more
// entries than the count (a release build has fewer call targets).
extern "C" int __cdecl VoktpEarlier() { return 1; }
extern "C" int __cdecl VoktpLater() { return 2; }
extern "C" const unsigned long voktpDescendingTable[16];
__asm__(".section .rdata,\"dr\"\n"
        ".p2align 2\n"
        "_voktpDescendingTable:\n"
        ".rva _VoktpLater\n"
        ".rept 15\n"
        ".rva _VoktpEarlier\n"
        ".endr\n");
#define VOKTP_CFG_TABLE voktpDescendingTable
#elif defined(VOKTP_SHARED_TABLES)
#define VOKTP_CFG_TABLE __safe_se_handler_table
#else
#define VOKTP_CFG_TABLE __guard_fids_table
#endif

#if defined(VOKTP_OTHER_COOKIE)
namespace {
unsigned long otherCookie = 0x0BADC0DEUL;
}
#define VOKTP_COOKIE &otherCookie
#elif defined(VOKTP_ZERO_COOKIE)
// Past the bytes of .data in the file: the loader fills this with zeros.
namespace {
unsigned long zeros[2048];
}
#define VOKTP_COOKIE &zeros[2000]
#else
#define VOKTP_COOKIE &__security_cookie
#endif

#if defined(VOKTP_WRITABLE_RECORD)
#define VOKTP_RECORD_CONST
#else
#define VOKTP_RECORD_CONST const
#endif

namespace {

// IMAGE_LOAD_CONFIG_DIRECTORY32 up to GuardFlags: the size, the fields up to
// EditList (all 0 here), then the pointers at their offsets (60 to 88).
struct Record {
    unsigned long size;
    unsigned long before[14];
    const void* securityCookie;
    const void* seHandlerTable;
    const void* seHandlerCount;
    const void* guardCFCheckFunctionPointer;
    const void* guardCFDispatchFunctionPointer;
    const void* guardCFFunctionTable;
    const void* guardCFFunctionCount;
    const void* guardFlags;
};
static_assert(sizeof(Record) == 0x5C, "the record up to GuardFlags");

}  // namespace

#if defined(VOKTP_WRITABLE_CHECK_POINTER)
namespace {
void __fastcall AllowEveryTarget(void*) {}
}  // namespace
extern "C" void(__fastcall* __guard_check_icall_fptr)(void*) = &AllowEveryTarget;
#else
extern "C" void(__fastcall* const __guard_check_icall_fptr)(void*);
#endif

extern "C" VOKTP_RECORD_CONST Record _load_config_used = {
    sizeof(Record),           {},
    VOKTP_COOKIE,             VOKTP_SEH_TABLE,
    &__safe_se_handler_count, &__guard_check_icall_fptr,
    nullptr,                  VOKTP_CFG_TABLE,
    &__guard_fids_count,      &__guard_flags,
};

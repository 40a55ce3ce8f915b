// A load-config record that names no stack cookie, in place of the runtime
// support's (runtime/LoadConfig.cpp, which the linker then leaves in the
// library): a loader that finds no cookie there leaves the default value in
// the image, so the module entry's own seeding is the one that shows. It
// still names the SafeSEH table, which /safeseh links require.
extern "C" {
extern const void* const __safe_se_handler_table[];
extern const char __safe_se_handler_count;
}

namespace {

// IMAGE_LOAD_CONFIG_DIRECTORY32 up to GuardFlags, as 32-bit words: the size,
// then the SafeSEH table and count at their offsets (64 and 68); the
// cookie's field (60) and every other stays 0.
struct Record {
    unsigned long size;
    unsigned long before[15];
    const void* seHandlerTable;
    const void* seHandlerCount;
    unsigned long after[5];
};
static_assert(sizeof(Record) == 0x5C, "the record up to GuardFlags");

}  // namespace

extern "C" const Record _load_config_used = {sizeof(Record), {}, __safe_se_handler_table, &__safe_se_handler_count, {}};

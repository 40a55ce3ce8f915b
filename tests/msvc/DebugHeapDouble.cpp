// The ucrtbased.dll double's heap, as a program of the debug runtime uses it:
// "own" frees the blocks it allocated (and null) and ends with 0; "foreign"
// frees a block of the release runtime's heap (ucrtbase.dll's malloc) and
// "twice" frees one of its own blocks a second time: the double must end
// the process with its refusal code at that free.
extern "C" {
__declspec(dllimport) void* __cdecl malloc(unsigned bytes);
__declspec(dllimport) void __cdecl free(void* block);
__declspec(dllimport) int __cdecl strcmp(const char* a, const char* b);
__declspec(dllimport) void* __stdcall LoadLibraryA(const char* name);
__declspec(dllimport) void* __stdcall GetProcAddress(void* module, const char* name);
}

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    if (strcmp(argv[1], "own") == 0) {
        void* blocks[] = {malloc(0), malloc(1), malloc(4096)};
        for (void* block : blocks) {
            if (block == nullptr || reinterpret_cast<unsigned long>(block) % 8 != 0) return 3;
            free(block);
        }
        free(nullptr);
        // A size that does not fit with the block's header: null, not a small block.
        return malloc(0xFFFFFFFFu) == nullptr ? 0 : 4;
    }
    if (strcmp(argv[1], "foreign") == 0) {
        typedef void*(__cdecl * Malloc)(unsigned);
        Malloc releaseMalloc = reinterpret_cast<Malloc>(GetProcAddress(LoadLibraryA("ucrtbase.dll"), "malloc"));
        if (releaseMalloc == nullptr) return 5;
        free(releaseMalloc(16));
        return 0;
    }
    if (strcmp(argv[1], "twice") == 0) {
        void* block = malloc(16);
        free(block);
        free(block);
        return 0;
    }
    return 2;
}

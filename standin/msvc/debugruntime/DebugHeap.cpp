// The heap of the ucrtbased.dll double: malloc and free over a private heap
// of its own, as the vendor's debug runtime keeps its blocks apart from the
// release runtime's. Each block it hands out carries a header that marks it;
// free() refuses a block that is not one of them (from another heap, or freed
// before) and ends the process with a code of its own, where the vendor's
// debug heap stops at an assertion. Everything else of the runtime is
// forwarded to ucrtbase.dll (the module's .def file), but _get_heap_handle,
// which answers the private heap: what a check that walks the C runtime's
// heap must walk.
#include "frame/Loader.h"
#include "frame/StandardLibrary.h"

extern "C" {
__declspec(dllimport) void* __stdcall HeapCreate(DWORD options, std::size_t initial, std::size_t maximum);
__declspec(dllimport) void* __stdcall HeapAlloc(void* heap, DWORD flags, std::size_t bytes);
__declspec(dllimport) BOOL __stdcall HeapFree(void* heap, DWORD flags, void* block);
__declspec(dllimport) BOOL __stdcall HeapValidate(void* heap, DWORD flags, const void* block);
__declspec(dllimport) void* __cdecl __acrt_iob_func(unsigned index);
__declspec(dllimport) int __cdecl fputs(const char* text, void* stream);
__declspec(dllimport) __declspec(noreturn) void __cdecl _exit(int code);
}

namespace {

// What a refused free() ends the process with (its low byte is what wine
// passes on, so it is the whole code).
constexpr int kForeignBlockExitCode = 219;
constexpr unsigned kMark = 0xDEB61F7Eu;

// Eight bytes, so that the caller's part keeps the heap's alignment.
struct BlockHeader {
    unsigned mark;
    unsigned bytes;
};

void* heap = nullptr;

[[noreturn]] void Refuse() {
    fputs("ucrtbased.dll (test double): free() of a block that this heap did not hand out\n", __acrt_iob_func(2));
    _exit(kForeignBlockExitCode);
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        heap = HeapCreate(0, 0, 0);
        return heap != nullptr;
    }
    return TRUE;
}

extern "C" void* __cdecl voktp_debug_malloc(std::size_t bytes) {
    if (bytes > ~static_cast<std::size_t>(0) - sizeof(BlockHeader)) return nullptr;
    auto* header = static_cast<BlockHeader*>(HeapAlloc(heap, 0, sizeof(BlockHeader) + bytes));
    if (header == nullptr) return nullptr;
    header->mark = kMark;
    header->bytes = static_cast<unsigned>(bytes);
    return header + 1;
}

extern "C" void __cdecl voktp_debug_free(void* block) {
    if (block == nullptr) return;
    auto* header = static_cast<BlockHeader*>(block) - 1;
    // HeapValidate first: a foreign block's header is not read.
    if (!HeapValidate(heap, 0, header) || header->mark != kMark) Refuse();
    header->mark = 0;
    HeapFree(heap, 0, header);
}

extern "C" __INTPTR_TYPE__ __cdecl voktp_debug_get_heap_handle() {
    return reinterpret_cast<__INTPTR_TYPE__>(heap);
}

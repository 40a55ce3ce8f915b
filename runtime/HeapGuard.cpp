// The object merged into the import library of the runtime DLL whose heap the
// runtime support's malloc and free use (ucrtbase.lib, ucrtbased.lib:
// runtime/CMakeLists.txt), compiled for that runtime. It carries the record of
// the runtime under the key and with the values of the public header's
// (VOKTParasolid.h), so that the linker refuses a module whose objects were
// compiled for the other runtime than the import libraries it links: its
// delete[] would free into another heap than theirs. The runtime support's
// entry pulls it in (EntryRecords.h); nothing reads the symbol.
#if defined(_DEBUG) && defined(_DLL)
#pragma detect_mismatch("VOKTParasolid_runtime", "debug")
#else
#pragma detect_mismatch("VOKTParasolid_runtime", "release")
#endif

extern "C" const int voktp_runtime_heap_guard = 1;

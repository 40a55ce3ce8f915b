// What a module's entry brings into its link besides itself (the entry is
// the one object of the runtime support that every link pulls, by its name):
// - the load-config record: without it the image would be marked NO_SEH.
//   lld-link 22 pulls it from the runtime support's library by itself; the
//   entry names it too, so that no linker can leave it out;
// - the record of the runtime whose import libraries the module links
//   (HeapGuard.cpp), which the module's objects that include the public
//   header must match;
// - the record of the runtime that this support stands in for, the DLL
//   runtime (/MD, /MDd). It has no static runtime (/MT, /MTd): the package
//   gives a client target of that runtime the other value on its link line,
//   and the linker refuses the link ("mismatch detected for
//   'VOKTParasolid_kit_runtime'") rather than build a program that imports
//   the DLL runtime after all.
#ifndef VOKTP_MSVC_RUNTIME_ENTRYRECORDS_H
#define VOKTP_MSVC_RUNTIME_ENTRYRECORDS_H

#pragma comment(linker, "/include:__load_config_used")
#pragma comment(linker, "/include:_voktp_runtime_heap_guard")
#pragma detect_mismatch("VOKTParasolid_kit_runtime", "/MD or /MDd")

#endif

// The sample client's flows, each printing what it does and answering whether
// everything went as the library promises. They need no C++ standard library,
// so that this one source runs on every target, the Microsoft-ABI one
// included, and prints the same lines there but for addresses; each target
// gives them Print (PrintStdio.cpp, PrintConsole.cpp).
#ifndef VOKTP_EXAMPLES_FLOWS_H
#define VOKTP_EXAMPLES_FLOWS_H

#include "VOKTParasolid.h"

// printf's formats onto standard output, flushed.
void Print(const char* format, ...);

inline bool Succeeded(const VOKTResult& result) { return result.GetCode() == ResultSuccess; }

inline bool SameText(const char* a, const char* b) {
    if (!a || !b) return false;
    while (*a && *a == *b) ++a, ++b;
    return *a == *b;
}

// The host's layout of a document's native data.
struct HostPartRecord {
    int count;
    const int* tags;
};

bool ShowFrame();        // the module, its marker and the result codes
bool ShowExportFlow();   // a document built from the client's part tags
bool ShowImportFlow();   // a document filled by the framework, read, detached, visualized
bool ShowLayers();       // layers created, edited and printed in both widths
bool ShowFilters();      // layer filters built from layers, and who owns what
bool ShowGlobalLists();  // the global layer and layer filter lists read, edited, written back

#endif

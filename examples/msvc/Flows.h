// The sample client's flows in the Microsoft-ABI build, reduced to what needs
// no standard library: each frees everything it is handed, prints what it
// does and answers whether everything went as the library promises.
#ifndef VOKTP_EXAMPLES_MSVC_FLOWS_H
#define VOKTP_EXAMPLES_MSVC_FLOWS_H

bool ShowFrame();        // the marker, found by name, and the result codes
bool ShowExportFlow();   // a document built from the client's part tags
bool ShowImportFlow();   // a document filled by the framework, read, detached, visualized
bool ShowLayers();       // layers and a layer filter, names in both widths
bool ShowGlobalLists();  // the global layer list read, recoloured, written back

#endif

// The sample client's flows, each printing what it does and answering whether
// everything went as the library promises.
#ifndef VOKTP_EXAMPLES_FLOWS_H
#define VOKTP_EXAMPLES_FLOWS_H

bool ShowFrame();        // the module, its marker and the result codes
bool ShowExportFlow();   // a document built from the client's part tags
bool ShowImportFlow();   // a document filled by the framework, read, detached, visualized
bool ShowLayers();       // layers created, edited and printed in both widths
bool ShowFilters();      // layer filters built from layers, and who owns what
bool ShowGlobalLists();  // the global layer and layer filter lists read, edited, written back

#endif

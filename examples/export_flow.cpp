#include <cstdio>

#include "Flows.h"

bool ShowExportFlow() {
    std::printf("== export_flow: not built yet ==\n");
    return true;
}

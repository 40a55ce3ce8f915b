#include <cstdio>

#include "Flows.h"

bool ShowImportFlow() {
    std::printf("== import_flow: not built yet ==\n");
    return true;
}

#include <cstdio>

#include "Flows.h"

bool ShowFilters() {
    std::printf("== filter_flow: not built yet ==\n");
    return true;
}

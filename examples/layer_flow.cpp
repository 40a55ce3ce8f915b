#include <cstdio>

#include "Flows.h"

bool ShowLayers() {
    std::printf("== layer_flow: not built yet ==\n");
    return true;
}

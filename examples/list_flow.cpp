#include <cstdio>

#include "Flows.h"

bool ShowGlobalLists() {
    std::printf("== list_flow: not built yet ==\n");
    return true;
}

// Sample client: what a translator does with the library, on the stand-in host.
#include <cstdio>

#include "Flows.h"
#include "VOKTStandin.h"

int main() {
    bool (*const flows[])() = {ShowFrame, ShowExportFlow, ShowImportFlow, ShowLayers, ShowFilters, ShowGlobalLists};
    int failed = 0;
    for (bool (*flow)() : flows) {
        if (!flow()) ++failed;
        std::printf("\n");
    }
    standin::Live live = standin::LiveObjects();
    std::printf("host objects left alive: %d; host errors: %d\n", live.total(),
                static_cast<int>(standin::Errors().size()));
    if (live.total() != 0 || !standin::Errors().empty()) ++failed;
    std::printf(failed == 0 ? "sample client: all flows as promised\n" : "sample client: %d flows failed\n", failed);
    return failed == 0 ? 0 : 1;
}

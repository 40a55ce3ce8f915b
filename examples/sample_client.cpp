// Sample client: what a translator does with the library, on the stand-in host.
#include "Flows.h"
#include "VOKTStandin.h"

int main() {
    bool (*const flows[])() = {ShowFrame, ShowExportFlow, ShowImportFlow, ShowLayers, ShowFilters, ShowGlobalLists};
    int failed = 0;
    for (bool (*flow)() : flows) {
        if (!flow()) ++failed;
        Print("\n");
    }
    int live = standin::LiveObjects().total(), errors = standin::ErrorCount();
    Print("host objects left alive: %d; host errors: %d\n", live, errors);
    if (live != 0 || errors != 0) ++failed;
    Print(failed == 0 ? "sample client: all flows as promised\n" : "sample client: %d flows failed\n", failed);
    return failed == 0 ? 0 : 1;
}

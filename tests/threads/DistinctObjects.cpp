// Distinct documents, layers and layer filters used on several threads at
// once, over the stand-in host, built with ThreadSanitizer: a race between two
// threads that share no object is a fault of the library's (it keeps no state)
// or of the stand-ins'. Each thread also checks what it reads, so that a
// thread that sees another's data fails even where no race is reported.
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

#include "VOKTParasolidOwners.h"
#include "VOKTStandin.h"

namespace {

std::atomic<int> failures{0};

void Check(bool ok, int thread, const char* what) {
    if (ok) return;
    ++failures;
    std::fprintf(stderr, "thread %d: %s\n", thread, what);
}

void Documents(int thread, int round) {
    const int tags[] = {thread, round, thread + round};
    VOKTParasolidDocument document(3, tags);
    int count = 0;
    const int* parts = nullptr;
    Check(document.GetParts(count, parts).IsSuccess() && count == 3 && parts[0] == thread, thread, "GetParts");
    VOKTParasolidDocument copy(document);
    Check(document.DetachEntities().IsSuccess(), thread, "DetachEntities");
    Check(!document.GetParts(count, parts).IsSuccess(), thread, "GetParts after DetachEntities");
    copy = document;
    VOKTParasolidDocument empty;
    empty = copy;
}

void Layers(int thread, int round) {
    char name[] = "layer";
    float colour[4] = {0.1f, 0.2f, 0.3f, 1.0f};
    int entities[] = {thread, round};
    VOKTParasolidLayer layer(thread, name, colour, false, 2, entities);
    Check(layer.AddEntity(round + 1).GetCode() == ResultSuccess, thread, "AddEntity");
    int* held = nullptr;
    int count = 0;
    Check(layer.GetEntities(held).GetCode() == ResultSuccess && layer.GetNumberOfEntities(count).GetCode() == ResultSuccess &&
              count == 3 && held[0] == thread && held[2] == round + 1,
          thread, "GetEntities");
    Check(layer.SetLayerName(thread % 2 ? "odd" : "even").GetCode() == ResultSuccess, thread, "SetLayerName");
    VOKTParasolidNameOwner<char> read;
    Check(layer.GetLayerName(read.out()).GetCode() == ResultSuccess && read.get()[0] == (thread % 2 ? 'o' : 'e'), thread,
          "GetLayerName");
    VOKTParasolidLayer copy(layer);
    copy = layer;
    int id = -1;
    Check(copy.GetLayerId(id).GetCode() == ResultSuccess && id == thread, thread, "GetLayerId of a copy");
}

void Filters(int thread, int round) {
    char name[] = "layer";
    float colour[4] = {0.1f, 0.2f, 0.3f, 1.0f};
    VOKTParasolidLayer first(thread, name, colour, false, 0, nullptr);
    VOKTParasolidLayer second(round, name, colour, true, 0, nullptr);
    VOKTParasolidLayer* both[] = {&first, &second};
    VOKTParasolidLayerFilter filter("filter", false, VOKTParasolidLayerFilterType_Layers, 2, both);
    VOKTParasolidLayer* out = nullptr;
    int id = -1;
    Check(filter.GetLayerAt(0, out).GetCode() == ResultSuccess && out->GetLayerId(id).GetCode() == ResultSuccess &&
              id == thread,
          thread, "GetLayerAt");
    delete out;
    Check(filter.AddLayer(&first).GetCode() == ResultSuccess, thread, "AddLayer");
    Check(filter.SetLayers(1, both + 1).GetCode() == ResultSuccess, thread, "SetLayers");
    int count = 0;
    Check(filter.GetNumLayers(count).GetCode() == ResultSuccess && count == 1, thread, "GetNumLayers");
    VOKTParasolidLayerFilter copy(filter);
    copy = filter;
    VOKTParasolidNameOwner<unsigned short> wide;
    Check(copy.GetLayerFilterName(wide.out()).GetCode() == ResultSuccess && wide.get()[0] == 'f', thread,
          "GetLayerFilterName");
}

}  // namespace

int main() {
    const int threads = 4, rounds = 200;
    std::vector<std::thread> running;
    for (int t = 0; t < threads; ++t)
        running.emplace_back([t] {
            for (int round = 0; round < rounds; ++round) {
                Documents(t, round);
                Layers(t, round);
                Filters(t, round);
            }
        });
    for (std::thread& t : running) t.join();
    const int live = standin::LiveObjects().total(), errors = standin::ErrorCount();
    Check(live == 0, -1, "host objects left alive");
    Check(errors == 0, -1, "host errors");
    std::printf("distinct objects on %d threads, %d rounds each: %d failures, %d host objects alive, %d host errors\n",
                threads, rounds, failures.load(), live, errors);
    return failures == 0 ? 0 : 1;
}

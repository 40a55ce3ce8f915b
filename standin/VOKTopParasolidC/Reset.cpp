#include "Model.h"

namespace standin {
namespace clayer {
namespace {

void FreeEverything() {
    FreeAllHandedOut();
    ClearGlobalLists();
}

// Registered when the library loads, before any test can reset the world.
[[maybe_unused]] const bool registered = (world::OnReset(&FreeEverything), true);

}  // namespace
}  // namespace clayer
}  // namespace standin

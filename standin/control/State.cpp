/*
 * Creates the one shared state on first use and supplies the small helpers around it: text for
 * kinds and addresses, and the fast-mode switch.
 */
#include "State.h"

#include <cstdio>

namespace standin {
namespace detail {

State& S() {
    // C++11 initializes this once even when several threads arrive together, so creating the mutex
    // inside needs no guard of its own.
    static State* state = new State;
    return *state;
}

std::string KindName(world::Kind kind) {
    switch (kind) {
        case world::Kind::Layer: return "layer";
        case world::Kind::Filter: return "layer filter";
        case world::Kind::LayerArray: return "layer array";
        case world::Kind::FilterArray: return "layer filter array";
        case world::Kind::String8: return "narrow string";
        case world::Kind::String16: return "16-bit string";
        case world::Kind::Token: return "token";
        case world::Kind::VisuHandle: return "visualization handle";
        case world::Kind::VisuPayload: return "visualization payload";
        case world::Kind::Value: return "VOKTValue";
        case world::Kind::ImportResult: return "VOKTopVisuImportResult";
    }
    return "?";
}

std::string Hex(const void* p) {
    char text[32];
    std::snprintf(text, sizeof text, "%p", p);
    return text;
}

}  // namespace detail

namespace world {

// Reads the flag without the mutex; relaxed order promises nothing about other state written
// before the switch.
bool FastMode() { return detail::S().fast.load(std::memory_order_relaxed); }

}  // namespace world

void SetFastMode(bool on) { detail::S().fast.store(on); }

}  // namespace standin

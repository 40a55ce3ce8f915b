// A host exception reaches the client as the very object thrown: straight
// from a stand-in, and through the library's frames.
#include <functional>

#include "VOKTParasolid.h"
#include "VOKTopParasolidC.h"
#include "support/HostTest.h"

namespace call = standin::call;

namespace {

class HostException : public HostTest {};

TEST_F(HostException, ReachesTheCallerAsTheObjectThrown) {
    const struct {
        const char* what;
        std::function<void()> body;
    } cases[] = {
        {"from the C layer", [] { VOKTopParasolidC_ReleaseLayerDataObject(VOKTopParasolidC_CreateLayerObject()); }},
        {"through the library", [] { VOKTParasolidLayer layer; }},
    };
    long id = 7;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        standin::ScriptFault(call::VOKTopParasolidC_CreateLayerObject, standin::Fault::Throw(id));
        ExpectHostThrow(c.body, id);
        EXPECT_EQ(standin::LiveObjects().layers, 0);
        ++id;
    }
    EXPECT_EQ(standin::FaultsFired(), 2u);
}

}  // namespace

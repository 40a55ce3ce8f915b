// Every layer filter operation that forwards: the handle and arguments that
// reach the C layer, the answer as a result code, and the caller's
// out-parameter holding what the C layer wrote, after a false answer too.
#include <functional>
#include <memory>

#include "VOKTParasolid.h"
#include "VOKTStandin.h"
#include "support/ForwardingTable.h"
#include "support/HostTest.h"

namespace call = standin::call;

namespace {

// What a failing call is scripted to write. It fits an int, so a count or type can be compared
// with it exactly (23130), and it is nonzero, so a bool filled from it is expected to read true.
const std::uintptr_t kGarbage = 0x5A5A;
// Beyond the named enumerators: carried unchanged.
const VOKTParasolidLayerFilterType kOddType = static_cast<VOKTParasolidLayerFilterType>(-7);

// The out-parameters start at values that no check in the table accepts: the count at -1 where 1
// or 23130 is expected, the flags at false where true is. An operation that leaves its variable
// alone therefore fails. The names are members because the rows compare their addresses, not their
// text.
struct Caller {
    int layerCount = -1;
    bool all = false;
    bool current = false;
    char narrowName[7] = "Floors";
    unsigned short wideName[4] = {0x46, 0xE9, 0x4E2D, 0};
};

using ForwardCase = ::ForwardCase<VOKTParasolidLayerFilter, Caller>;

// Each row gives the C-layer call, the operation, the argument words expected besides the handle,
// then the checks of what a true and a false answer left in the caller's variables. Setters have
// no out-parameter and pass nullptr for both checks. The values after a true answer (1, true,
// true) come from the filter that NewFilter builds, so the two must change together.
const std::vector<ForwardCase> kCases = {
    {call::VOKTopParasolidC_GetNumLayers,
     [](VOKTParasolidLayerFilter& f, Caller& c) { return f.GetNumLayers(c.layerCount); },
     [](Caller& c) { return std::vector<std::uintptr_t>{W(&c.layerCount)}; },
     [](const Caller& c, const standin::Call&) { EXPECT_EQ(c.layerCount, 1); },
     [](const Caller& c) { EXPECT_EQ(c.layerCount, static_cast<int>(kGarbage)); }},
    {call::VOKTopParasolidC_IsALLLayerFilter,
     [](VOKTParasolidLayerFilter& f, Caller& c) { return f.IsALLLayerFilter(c.all); },
     [](Caller& c) { return std::vector<std::uintptr_t>{W(&c.all)}; },
     [](const Caller& c, const standin::Call&) { EXPECT_TRUE(c.all); }, [](const Caller& c) { EXPECT_TRUE(c.all); }},
    {call::VOKTopParasolidC_IsCurrent, [](VOKTParasolidLayerFilter& f, Caller& c) { return f.IsCurrent(c.current); },
     [](Caller& c) { return std::vector<std::uintptr_t>{W(&c.current)}; },
     [](const Caller& c, const standin::Call&) { EXPECT_TRUE(c.current); },
     [](const Caller& c) { EXPECT_TRUE(c.current); }},
    {call::VOKTopParasolidC_LayerFilterSetCurrent,
     [](VOKTParasolidLayerFilter& f, Caller&) { return f.SetCurrent(false); },
     [](Caller&) { return std::vector<std::uintptr_t>{0}; }, nullptr, nullptr},
    {call::VOKTopParasolidC_SetLayerFilterName,
     [](VOKTParasolidLayerFilter& f, Caller& c) {
         // The cast selects the narrow overload, which must reach the call without the _u16
         // suffix.
         return f.SetLayerFilterName(static_cast<const char*>(c.narrowName));
     },
     [](Caller& c) { return std::vector<std::uintptr_t>{W(c.narrowName)}; }, nullptr, nullptr},
    {call::VOKTopParasolidC_SetLayerFilterName_u16,
     [](VOKTParasolidLayerFilter& f, Caller& c) {
         return f.SetLayerFilterName(static_cast<const unsigned short*>(c.wideName));
     },
     [](Caller& c) { return std::vector<std::uintptr_t>{W(c.wideName)}; }, nullptr, nullptr},
    {call::VOKTopParasolidC_SetLayerFilterType,
     [](VOKTParasolidLayerFilter& f, Caller&) { return f.SetLayerFilterType(kOddType); },
     [](Caller&) { return std::vector<std::uintptr_t>{W(-7)}; }, nullptr, nullptr},
};

class LayerFilterForwarding : public HostTest {
protected:
    // An ALL filter, current, holding one layer.
    static VOKTParasolidLayerFilter* NewFilter() {
        // Destroyed on return, while the table still expects a count of 1: the filter may not
        // depend on the caller's layer staying alive.
        VOKTParasolidLayer layer;
        VOKTParasolidLayer* layers[1] = {&layer};
        return new VOKTParasolidLayerFilter("All", true, VOKTParasolidLayerFilterType_All, 1, layers);
    }
};

TEST_F(LayerFilterForwarding, EachOperationForwardsHandleArgumentsAndAnswer) {
    ExpectEachForwards<VOKTParasolidLayerFilter, Caller>(kCases, call::VOKTopParasolidC_CreateLayerFilterObject_values,
                                                         &NewFilter, kGarbage);
}

TEST_F(LayerFilterForwarding, EditsReachTheFilterObject) {
    std::unique_ptr<VOKTParasolidLayerFilter> filter(NewFilter());
    Caller caller;
    // One filter takes the edits, and the getters below judge the outcome: SetCurrent(false) must
    // read back as false and the type as -7.
    RunEdits(kCases, *filter, caller);
    // Each variable starts at a value other than the expected one, so a getter that writes nothing
    // is caught.
    bool current = true, all = true;
    VOKTParasolidLayerFilterType type = VOKTParasolidLayerFilterType_Unknown;
    EXPECT_EQ(filter->IsCurrent(current).GetCode(), ResultSuccess);
    EXPECT_EQ(filter->IsALLLayerFilter(all).GetCode(), ResultSuccess);
    EXPECT_EQ(filter->GetLayerFilterType(type).GetCode(), ResultSuccess);
    EXPECT_FALSE(current);
    EXPECT_FALSE(all);
    EXPECT_EQ(type, kOddType);
}

// The type goes through a local that starts at 0, so the caller's variable
// is written whatever the answer.
TEST_F(LayerFilterForwarding, GetLayerFilterTypeAlwaysWritesTheType) {
    // An unarmed case never uses its fault; Fail() there only fills the member.
    const struct {
        const char* label;
        bool armed;
        standin::Fault fault;
        long code;
        VOKTParasolidLayerFilterType type;
    } cases[] = {
        {"true", false, standin::Fault::Fail(), ResultSuccess, VOKTParasolidLayerFilterType_All},
        {"false writing nothing", true, standin::Fault::Fail(), ResultFailure, VOKTParasolidLayerFilterType_Unknown},
        {"false writing a value", true, standin::Fault::FailWriting(kGarbage), ResultFailure,
         static_cast<VOKTParasolidLayerFilterType>(kGarbage)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        standin::Reset();
        std::unique_ptr<VOKTParasolidLayerFilter> filter(NewFilter());
        standin::ClearJournal();
        if (c.armed) standin::ScriptFault(call::VOKTopParasolidC_GetLayerFilterType, c.fault);
        // Visible is the answer in none of the cases, so an untouched variable fails each of them.
        // With a false answer that writes nothing, the local's 0 arrives as Unknown; with one that
        // writes, 0x5A5A arrives unchanged.
        VOKTParasolidLayerFilterType type = VOKTParasolidLayerFilterType_Visible;
        EXPECT_EQ(filter->GetLayerFilterType(type).GetCode(), c.code);
        EXPECT_EQ(type, c.type);
        std::vector<std::uintptr_t> words = OnlyCallWords(call::VOKTopParasolidC_GetLayerFilterType);
        EXPECT_EQ(words.at(0), W(filter->GetData()));
        EXPECT_NE(words.at(1), W(&type)) << "an int of the library's own, not the caller's enumeration";
    }
}

TEST_F(LayerFilterForwarding, HostExceptionsPassUnchanged) {
    std::unique_ptr<VOKTParasolidLayerFilter> filter(NewFilter());
    // Scripted once the filter exists, and with the same number that is expected below, so an
    // exception swallowed or replaced on the way out would fail the test.
    standin::ScriptFault(call::VOKTopParasolidC_IsCurrent, standin::Fault::Throw(46));
    bool current = false;
    ExpectHostThrow([&] { (void)filter->IsCurrent(current); }, 46);
}

}  // namespace

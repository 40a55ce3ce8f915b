// Layers going into a filter (the constructor from values, AddLayer,
// SetLayers) stay the caller's; a layer coming out (GetLayerAt) is a new one
// of the caller's.
#include <memory>

#include "support/JournalWords.h"
#include "VOKTParasolid.h"
#include "VOKTStandin.h"
#include "support/HostTest.h"

namespace {

constexpr standin::CallName kMakeArray = standin::call::VOKTParasolidC_CreateLayerObjectArray;
constexpr standin::CallName kReleaseArray = standin::call::VOKTopParasolidC_ReleaseLayerObjectArray;
constexpr standin::CallName kCreateValues = standin::call::VOKTopParasolidC_CreateLayerFilterObject_values;
constexpr standin::CallName kSetLayers = standin::call::VOKTopParasolidC_SetLayers;
constexpr standin::CallName kGetLayerAt = standin::call::VOKTopParasolidC_GetLayerAt;

// Three layers of the caller's, ids 1, 2, 3.
struct CallerLayers {
    VOKTParasolidLayer one, two, three;
    VOKTParasolidLayer* all[3] = {&one, &two, &three};
    CallerLayers() {
        for (int i = 0; i < 3; ++i) (void)all[i]->SetLayerId(i + 1);
    }
};

// The ids of the filter's layers, read back through GetLayerAt.
std::vector<int> LayerIds(const VOKTParasolidLayerFilter& filter) {
    std::vector<int> ids;
    int count = 0;
    EXPECT_EQ(filter.GetNumLayers(count).GetCode(), ResultSuccess);
    for (int i = 0; i < count; ++i) {
        VOKTParasolidLayer* layer = nullptr;
        EXPECT_EQ(filter.GetLayerAt(i, layer).GetCode(), ResultSuccess);
        int id = -1;
        if (layer) (void)layer->GetLayerId(id);
        ids.push_back(id);
        delete layer;
    }
    return ids;
}

// Two ways in for several layers: the constructor from values and SetLayers.
struct Way {
    const char* label;
    standin::CallName user;  // the C-layer call that the temporary array serves
    std::size_t slot;   // where that call receives the array
    // Runs it on filter (SetLayers) or makes filter anew (constructor).
    VOKTResult (*run)(std::unique_ptr<VOKTParasolidLayerFilter>& filter, int count, VOKTParasolidLayer** layers);
};

const Way kWays[] = {
    {"constructor", kCreateValues, 4,
     [](std::unique_ptr<VOKTParasolidLayerFilter>& f, int count, VOKTParasolidLayer** layers) {
         f.reset(new VOKTParasolidLayerFilter("Walls", true, static_cast<VOKTParasolidLayerFilterType>(-7), count,
                                              layers));
         return VOKTResult(f->GetData() ? ResultSuccess : ResultFailure);
     }},
    {"SetLayers", kSetLayers, 2,
     [](std::unique_ptr<VOKTParasolidLayerFilter>& f, int count, VOKTParasolidLayer** layers) {
         return f->SetLayers(count, layers);
     }},
};

class LayerFilterLayers : public HostTest {
protected:
    // The temporary array: made for count, handed to user, then released
    // once, with nothing in between.
    static void ExpectArrayLentOnce(const Way& way, int count) {
        EXPECT_EQ(CallNames({kMakeArray, way.user, kReleaseArray}),
                  (std::vector<standin::CallName>{kMakeArray, way.user, kReleaseArray}));
        standin::Call make = standin::CallsOf(kMakeArray).at(0);
        EXPECT_EQ(make.words.at(0), W(count));
        EXPECT_EQ(standin::CallsOf(way.user).at(0).words.at(way.slot), HandedOut(make));
        EXPECT_EQ(Released(kReleaseArray), std::vector<std::uintptr_t>{HandedOut(make)});
    }
};

TEST_F(LayerFilterLayers, LayersGoInThroughATemporaryArrayInTheCallersOrder) {
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.label);
        standin::Reset();
        std::unique_ptr<VOKTParasolidLayerFilter> filter(new VOKTParasolidLayerFilter());
        {
            CallerLayers layers;
            VOKTParasolidLayer* reordered[3] = {&layers.three, &layers.one, &layers.two};
            standin::ClearJournal();
            EXPECT_EQ(way.run(filter, 3, reordered).GetCode(), ResultSuccess);
            ExpectArrayLentOnce(way, 3);
            standin::Call user = standin::CallsOf(way.user).at(0);
            EXPECT_EQ(user.words.at(way.slot - 1), 3u);
            if (way.user == kCreateValues) {
                EXPECT_EQ(Received(user, 3), (std::vector<std::uintptr_t>{user.words[0], 1, W(-7)}));
                EXPECT_EQ(user.texts, std::vector<std::string>{"Walls"});
            }
        }
        // The caller's layers are gone; the filter keeps what it was given.
        EXPECT_EQ(LayerIds(*filter), (std::vector<int>{3, 1, 2}));
    }
}

// No entry is read for a count of 0 or less: layers may be null. The count
// and whatever the array maker left (none for a negative count) go on.
TEST_F(LayerFilterLayers, CountOfZeroOrLessReadsNoLayer) {
    for (const Way& way : kWays) {
        for (int count : {0, -1}) {
            SCOPED_TRACE(std::string(way.label) + " count " + std::to_string(count));
            standin::Reset();
            std::unique_ptr<VOKTParasolidLayerFilter> filter(new VOKTParasolidLayerFilter());
            standin::ClearJournal();
            EXPECT_EQ(way.run(filter, count, nullptr).GetCode(), ResultSuccess);
            standin::Call user = standin::CallsOf(way.user).at(0);
            EXPECT_EQ(user.words.at(way.slot - 1), W(count));
            if (count == 0) {
                ExpectArrayLentOnce(way, 0);
            } else {
                EXPECT_EQ(user.words.at(way.slot), 0u);
                EXPECT_EQ(standin::CallCount(kReleaseArray), 0u) << "nothing to release";
            }
        }
    }
}

// The array is released after the call whatever it answered, and also when
// it throws.
TEST_F(LayerFilterLayers, TemporaryArrayIsReleasedWhateverTheAnswer) {
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.label);
        standin::Reset();
        std::unique_ptr<VOKTParasolidLayerFilter> filter(new VOKTParasolidLayerFilter());
        CallerLayers layers;
        standin::ClearJournal();
        // SetLayers answering false; the create answering no filter object.
        standin::ScriptFault(way.user, way.user == kSetLayers ? standin::Fault::Fail() : standin::Fault::Null());
        EXPECT_EQ(way.run(filter, 3, layers.all).GetCode(), ResultFailure);
        ExpectArrayLentOnce(way, 3);
        if (way.user == kCreateValues) {
            EXPECT_EQ(filter->GetData(), nullptr);
        }

        standin::ClearJournal();
        standin::ScriptFault(way.user, standin::Fault::Throw(44));
        ExpectHostThrow([&] { way.run(filter, 3, layers.all); }, 44);
        ExpectArrayLentOnce(way, 3);

        // The release itself throwing, on the normal way out, reaches the
        // caller; the constructor's new filter object goes with the filter
        // that was not built (the fixture sees it otherwise).
        standin::ClearJournal();
        standin::ScriptFault(kReleaseArray, standin::Fault::Throw(46));
        ExpectHostThrow([&] { way.run(filter, 3, layers.all); }, 46);
        ExpectArrayLentOnce(way, 3);
        EXPECT_EQ(standin::LiveObjects().filters, filter->GetData() != nullptr ? 1 : 0)
            << "only the filter's object from before";
    }
}

// Without an array to write into, or with a layer missing, the C layer gets
// nothing it could read past: no call, and no filter object.
TEST_F(LayerFilterLayers, NoArrayOrAMissingLayerStopsBeforeTheCLayer) {
    for (const Way& way : kWays) {
        for (bool arrayMissing : {true, false}) {
            SCOPED_TRACE(std::string(way.label) + (arrayMissing ? ": no array" : ": null layer"));
            standin::Reset();
            std::unique_ptr<VOKTParasolidLayerFilter> filter(new VOKTParasolidLayerFilter());
            CallerLayers layers;
            VOKTParasolidLayer* withHole[3] = {&layers.one, nullptr, &layers.three};
            standin::ClearJournal();
            if (arrayMissing) standin::ScriptFault(kMakeArray, standin::Fault::Null());
            EXPECT_EQ(way.run(filter, 3, arrayMissing ? layers.all : withHole).GetCode(), ResultFailure);
            EXPECT_EQ(standin::CallCount(way.user), 0u);
            EXPECT_EQ(standin::CallCount(kReleaseArray), arrayMissing ? 0u : 1u);
        }
    }
    std::unique_ptr<VOKTParasolidLayerFilter> filter(new VOKTParasolidLayerFilter());
    EXPECT_EQ(filter->SetLayers(2, nullptr).GetCode(), ResultFailure);
    EXPECT_EQ(standin::CallCount(kSetLayers), 0u);
}

TEST_F(LayerFilterLayers, AddLayerLendsTheLayersHandle) {
    VOKTParasolidLayerFilter filter;
    EXPECT_EQ(filter.AddLayer(nullptr).GetCode(), ResultFailure);
    EXPECT_EQ(standin::CallCount(standin::call::VOKTopParasolidC_AddLayer), 0u);
    {
        CallerLayers layers;
        EXPECT_EQ(filter.AddLayer(&layers.two).GetCode(), ResultSuccess);
        EXPECT_EQ(OnlyCallWords(standin::call::VOKTopParasolidC_AddLayer),
                  (std::vector<std::uintptr_t>{W(filter.GetData()), W(layers.two.GetData())}));
        standin::ScriptFault(standin::call::VOKTopParasolidC_AddLayer, standin::Fault::Fail());
        EXPECT_EQ(filter.AddLayer(&layers.three).GetCode(), ResultFailure);
    }
    EXPECT_EQ(LayerIds(filter), std::vector<int>{2});
}

TEST_F(LayerFilterLayers, GetLayerAtHandsOutANewLayerHoldingTheHandedOutObject) {
    VOKTParasolidLayerFilter filter;
    CallerLayers layers;
    ASSERT_EQ(filter.AddLayer(&layers.two).GetCode(), ResultSuccess);
    standin::ClearJournal();

    VOKTParasolidLayer* layer = nullptr;
    EXPECT_EQ(filter.GetLayerAt(0, layer).GetCode(), ResultSuccess);
    ASSERT_NE(layer, nullptr);
    standin::Call get = standin::CallsOf(kGetLayerAt).at(0);
    EXPECT_EQ(Received(get, 2), (std::vector<std::uintptr_t>{W(filter.GetData()), 0}));
    EXPECT_EQ(W(layer->GetData()), HandedOut(get));
    // The new layer's own empty object made way for the handed-out one.
    EXPECT_EQ(Released(standin::call::VOKTopParasolidC_ReleaseLayerDataObject),
              std::vector<std::uintptr_t>{
                  HandedOut(standin::CallsOf(standin::call::VOKTopParasolidC_CreateLayerObject).at(0))});
    int id = 0;
    EXPECT_EQ(layer->GetLayerId(id).GetCode(), ResultSuccess);
    EXPECT_EQ(id, 2);

    void* handle = layer->GetData();
    standin::ClearJournal();
    delete layer;
    EXPECT_EQ(Released(standin::call::VOKTopParasolidC_ReleaseLayerDataObject), std::vector<std::uintptr_t>{W(handle)});
}

TEST_F(LayerFilterLayers, GetLayerAtWithoutAHandleGivesAFreshLayerOfItsOwn) {
    VOKTParasolidLayerFilter filter;
    standin::ScriptFault(kGetLayerAt, standin::Fault::Null());
    CallerLayers layers;
    ASSERT_EQ(filter.AddLayer(&layers.one).GetCode(), ResultSuccess);
    standin::ClearJournal();
    VOKTParasolidLayer* layer = nullptr;
    EXPECT_EQ(filter.GetLayerAt(0, layer).GetCode(), ResultSuccess);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(W(layer->GetData()),
              HandedOut(standin::CallsOf(standin::call::VOKTopParasolidC_CreateLayerObject).at(0)));
    EXPECT_EQ(standin::CallCount(standin::call::VOKTopParasolidC_ReleaseLayerDataObject), 0u);
    delete layer;
}

TEST_F(LayerFilterLayers, GetLayerAtFalseKeepsTheCallersPointer) {
    VOKTParasolidLayerFilter filter;
    VOKTParasolidLayer mine;
    for (const standin::Fault& fault : {standin::Fault::Fail(), standin::Fault::FailWriting(0x5A5A)}) {
        standin::ScriptFault(kGetLayerAt, fault);
        VOKTParasolidLayer* layer = &mine;
        EXPECT_EQ(filter.GetLayerAt(0, layer).GetCode(), ResultFailure);
        EXPECT_EQ(layer, &mine);
    }
    EXPECT_EQ(standin::LiveObjects().layers, 1) << "no layer made";
}

// A new layer whose constructor throws, or whose release of its fresh object
// throws once it holds the handed-out one: the caller's variable stays as it
// was (it is written only once the layer holds the handle), and the
// handed-out object goes back, once.
TEST_F(LayerFilterLayers, GetLayerAtWhoseNewLayerThrowsLeavesNothingBehind) {
    struct Case {
        standin::CallName thrower;
        std::size_t releases;  // of layer objects: the handed-out one last
    };
    for (Case c : {Case{standin::call::VOKTopParasolidC_CreateLayerObject, 1},
                   Case{standin::call::VOKTopParasolidC_ReleaseLayerDataObject, 2}}) {
        SCOPED_TRACE(c.thrower);
        VOKTParasolidLayerFilter filter;
        CallerLayers layers;
        ASSERT_EQ(filter.AddLayer(&layers.one).GetCode(), ResultSuccess);
        standin::ClearJournal();
        standin::ScriptFault(c.thrower, standin::Fault::Throw(45));
        VOKTParasolidLayer* layer = &layers.two;
        ExpectHostThrow([&] { (void)filter.GetLayerAt(0, layer); }, 45);
        EXPECT_EQ(layer, &layers.two);
        const std::vector<std::uintptr_t> released = Released(standin::call::VOKTopParasolidC_ReleaseLayerDataObject);
        ASSERT_EQ(released.size(), c.releases);
        EXPECT_EQ(released.back(), HandedOut(standin::CallsOf(kGetLayerAt).at(0)));
    }
}

}  // namespace

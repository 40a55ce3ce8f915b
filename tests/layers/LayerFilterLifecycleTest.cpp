// Which filter object a VOKTParasolidLayerFilter holds, and when it lets one
// go; unlike a layer, it never hands null to the release.
#include <memory>

#include "support/JournalWords.h"
#include "support/PrivateReach.h"
#include "VOKTParasolid.h"
#include "VOKTStandin.h"
#include "VOKTopParasolidC.h"
#include "support/HostTest.h"

namespace call = standin::call;

namespace {

// The same names serve twice: ScriptFault takes one to say which C call shall misbehave, and
// CallsOf, OnlyCallWords and Released take one to pick the journal entries to look at.
constexpr standin::CallName kCreate = call::VOKTopParasolidC_CreateLayerFilterObject;
constexpr standin::CallName kCopy = call::VOKTopParasolidC_CopyLayerFilterData;
constexpr standin::CallName kRelease = call::VOKTopParasolidC_ReleaseLayerFilterObject;

// The count starts at -1, so a getter that answers success without writing cannot pass for the 0
// layers some cases expect.
int NumLayersOf(const VOKTParasolidLayerFilter& filter) {
    int count = -1;
    EXPECT_EQ(filter.GetNumLayers(count).GetCode(), ResultSuccess);
    return count;
}

class LayerFilterLifecycle : public HostTest {};

TEST_F(LayerFilterLifecycle, DefaultConstructorHoldsTheCreatedObject) {
    // Declared outside the inner scope because the filter's destructor has to run before the
    // releases are read. Afterwards the handle is only compared as a number.
    void* handle = nullptr;
    {
        VOKTParasolidLayerFilter filter;
        handle = filter.GetData();
        EXPECT_EQ(W(handle), HandedOut(standin::CallsOf(kCreate).at(0)));
        EXPECT_TRUE(standin::IsLiveFilter(handle));
    }
    // Comparing the whole list proves one release and no more: a second one, or one of another
    // object, would make the lists differ.
    EXPECT_EQ(Released(kRelease), std::vector<std::uintptr_t>{W(handle)});
}

TEST_F(LayerFilterLifecycle, FilterWithoutObjectPassesNullOnButNeverReleasesIt) {
    // Scripted before the filter exists, since its constructor makes the create call. The fault is
    // used up by that one call, so `other` further down gets a real object.
    standin::ScriptFault(kCreate, standin::Fault::Null());
    void* otherHandle = nullptr;
    {
        VOKTParasolidLayerFilter filter;
        EXPECT_EQ(filter.GetData(), nullptr);
        bool all = false;
        // The wrapper does not stop a null handle itself: the call is made with 0 as its first
        // word, and the C layer's false answer comes back as ResultFailure.
        EXPECT_EQ(filter.IsALLLayerFilter(all).GetCode(), ResultFailure);
        EXPECT_EQ(OnlyCallWords(call::VOKTopParasolidC_IsALLLayerFilter).at(0), 0u);
        VOKTParasolidLayerFilter other;
        otherHandle = other.GetData();
        // Assignment hands both handles on as they are, so the null destination arrives as 0. The
        // filter still holds nothing afterwards, which the release list at the end depends on.
        filter = other;
        EXPECT_EQ(OnlyCallWords(call::VOKTopParasolidC_LayerFilterOperatorEqual),
                  (std::vector<std::uintptr_t>{0, W(otherHandle)}));
    }
    // Two filters were destroyed but only one release is listed. A null passed to the release
    // would show up here as an extra 0.
    EXPECT_EQ(Released(kRelease), std::vector<std::uintptr_t>{W(otherHandle)});
}

TEST_F(LayerFilterLifecycle, SetDataAdoptsOnlyANewHandle) {
    struct Case {
        const char* label;
        bool holding;
        int give;  // 0: null, 1: the held handle, 2: another object
    } const cases[] = {
        {"null on a holding filter", true, 0},
        {"the held handle", true, 1},
        {"another handle on a holding filter", true, 2},
        {"another handle on a filter without object", false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        standin::Reset();
        if (!c.holding) standin::ScriptFault(kCreate, standin::Fault::Null());
        VOKTParasolidLayerFilter filter;
        void* old = filter.GetData();
        // Made straight through the C layer, so the test owns it until SetData takes it over. It
        // must come after the filter, whose constructor uses up the scripted null.
        void* other = VOKTopParasolidC_CreateLayerFilterObject();
        void* given = c.give == 0 ? nullptr : c.give == 1 ? old : other;
        standin::ClearJournal();
        filter.SetData(given);
        // Read while the filter is still alive, so its destructor's release is not in the list.
        // Only the third case expects an entry, the old handle; the fourth has no old object, and
        // its null must not be released.
        EXPECT_EQ(Released(kRelease),
                  c.give == 2 && c.holding ? std::vector<std::uintptr_t>{W(old)} : std::vector<std::uintptr_t>{});
        EXPECT_EQ(filter.GetData(), c.give == 2 ? other : old);
        // With give 0 or 1 the filter did not take `other`, so the test still has to release it.
        // With give 2 the filter's destructor does that, and a release here would be the second.
        if (c.give != 2) VOKTopParasolidC_ReleaseLayerFilterObject(other);
    }
}

TEST_F(LayerFilterLifecycle, CopyHoldsAnObjectOfItsOwn) {
    // Both orders are tried because a shared object would show only when one side is used after
    // the other has gone.
    for (bool destroySource : {true, false}) {
        SCOPED_TRACE(destroySource ? "source destroyed first" : "copy destroyed first");
        standin::Reset();
        std::unique_ptr<VOKTParasolidLayerFilter> source(new VOKTParasolidLayerFilter());
        VOKTParasolidLayer layer;
        ASSERT_EQ(source->AddLayer(&layer).GetCode(), ResultSuccess);
        std::unique_ptr<VOKTParasolidLayerFilter> copy(new VOKTParasolidLayerFilter(*source));
        // The words are destination, source and the new object. A copy constructor has nothing to
        // overwrite, so its destination is 0, and the third word must be the handle the copy now
        // holds.
        EXPECT_EQ(OnlyCallWords(kCopy), (std::vector<std::uintptr_t>{0, W(source->GetData()), W(copy->GetData())}));
        EXPECT_NE(copy->GetData(), source->GetData());
        (destroySource ? source : copy).reset();
        // The survivor still counts the one layer added before the copy, so destroying the other
        // side took nothing from it.
        EXPECT_EQ(NumLayersOf(destroySource ? *copy : *source), 1);
    }
}

TEST_F(LayerFilterLifecycle, CopyOfAFilterWithoutObjectHoldsNone) {
    // The null is the source's own, as the fault sits on the create and not on the copy. The copy
    // call is still made, with 0 for both sides, and no third word follows because no object was
    // handed out.
    standin::ScriptFault(kCreate, standin::Fault::Null());
    VOKTParasolidLayerFilter source;
    VOKTParasolidLayerFilter copy(source);
    EXPECT_EQ(OnlyCallWords(kCopy), (std::vector<std::uintptr_t>{0, 0}));
    EXPECT_EQ(copy.GetData(), nullptr);
}

// CopyLayerFilterData and Init on a filter that already holds an object.
TEST_F(LayerFilterLifecycle, CopyAndInitReplaceTheHeldObjectOnlyWithANewOne) {
    struct Case {
        const char* label;
        // The C function that `run` reaches exactly once, and also the one that the fault, if
        // there is one, is scripted for.
        standin::CallName function;
        // Null means that the C layer answers normally.
        const standin::Fault* fault;
        bool replaced;
        int layers;  // the filter's layers afterwards: other has one
        // A plain function pointer, so the lambdas stored here cannot capture anything; both
        // filters come in as parameters.
        void (*run)(VOKTParasolidLayerFilter& filter, const VOKTParasolidLayerFilter& other);
    };
    // The table keeps the addresses of these two, so they have to outlive it.
    const standin::Fault inPlace = standin::Fault::CopyInPlace(), null = standin::Fault::Null();
    auto copy = [](VOKTParasolidLayerFilter& f, const VOKTParasolidLayerFilter& o) { CopyLayerFilterData(f, o); };
    auto init = [](VOKTParasolidLayerFilter& f, const VOKTParasolidLayerFilter&) { Init(f); };
    auto initValues = [](VOKTParasolidLayerFilter& f, const VOKTParasolidLayerFilter&) {
        Init(f, "Mine", false, VOKTParasolidLayerFilterType_Layers, 0, nullptr);
    };
    // The filter starts with 0 layers and `other` has 1. A copy into a new object and a copy in
    // place both end at 1, the first with a new handle and the second with the held one; a null
    // answer leaves the held object and its 0.
    const Case cases[] = {
        {"copy into a new object", kCopy, nullptr, true, 1, copy},
        {"copy in place", kCopy, &inPlace, false, 1, copy},
        {"copy answering null", kCopy, &null, false, 0, copy},
        {"init", kCreate, nullptr, true, 0, init},
        {"init answering null", kCreate, &null, false, 0, init},
        {"init from values", call::VOKTopParasolidC_CreateLayerFilterObject_values, nullptr, true, 0, initValues},
        {"init from values answering null", call::VOKTopParasolidC_CreateLayerFilterObject_values, &null, false, 0,
         initValues},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        standin::Reset();
        VOKTParasolidLayer layer;
        VOKTParasolidLayerFilter other;
        ASSERT_EQ(other.AddLayer(&layer).GetCode(), ResultSuccess);
        VOKTParasolidLayerFilter filter;
        void* held = filter.GetData();
        // Scripted only after both filters exist: their constructors call the plain create too, so
        // in the "init answering null" case an earlier fault would be used up by `other`.
        if (c.fault) standin::ScriptFault(c.function, *c.fault);
        standin::ClearJournal();
        c.run(filter, other);
        EXPECT_EQ(standin::CallCount(c.function), 1u);
        if (c.function == kCopy) {
            EXPECT_EQ(OnlyCallWords(kCopy).at(0), W(held)) << "the destination is the held one";
        }
        const std::vector<std::uintptr_t> none;
        // The old object is released only if a new one took its place. A release after a null
        // answer or a copy in place would leave the filter with a dead handle.
        EXPECT_EQ(Released(kRelease), c.replaced ? std::vector<std::uintptr_t>{W(held)} : none);
        EXPECT_EQ(filter.GetData() == held, !c.replaced);
        // Checked for replaced and kept handles alike, as the filter must hold a live object after
        // either outcome.
        EXPECT_TRUE(standin::IsLiveFilter(filter.GetData()));
        EXPECT_EQ(NumLayersOf(filter), c.layers);
    }
}

TEST_F(LayerFilterLifecycle, AssignmentCopiesDataAndKeepsBothHandles) {
    VOKTParasolidLayer layer;
    VOKTParasolidLayerFilter target;
    VOKTParasolidLayerFilter source;
    ASSERT_EQ(source.AddLayer(&layer).GetCode(), ResultSuccess);
    void* targetHandle = target.GetData();
    void* sourceHandle = source.GetData();
    standin::ClearJournal();

    // The operator returns the target itself, so assignments can be chained.
    EXPECT_EQ(&(target = source), &target);
    EXPECT_EQ(OnlyCallWords(call::VOKTopParasolidC_LayerFilterOperatorEqual),
              (std::vector<std::uintptr_t>{W(targetHandle), W(sourceHandle)}));
    EXPECT_EQ(target.GetData(), targetHandle);
    EXPECT_EQ(source.GetData(), sourceHandle);
    // The target had no layers before, so the 1 can only have come from the source's data.
    EXPECT_EQ(NumLayersOf(target), 1);

    standin::ClearJournal();
    // Assigning through a reference avoids the warning some compilers give for a plain `target =
    // target`.
    VOKTParasolidLayerFilter& self = target;
    target = self;
    // Self-assignment is not cut short: the C layer gets the same handle on both sides.
    EXPECT_EQ(OnlyCallWords(call::VOKTopParasolidC_LayerFilterOperatorEqual),
              (std::vector<std::uintptr_t>{W(targetHandle), W(targetHandle)}));
    // The journal was cleared just before the self-assignment, so this count covers that step. For
    // the first assignment, the unchanged handles are the evidence.
    EXPECT_EQ(standin::CallCount(kRelease), 0u);
}

}  // namespace

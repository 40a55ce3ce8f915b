// Which layer object a VOKTParasolidLayer holds, and when it lets one go.
#include <memory>

#include "support/JournalWords.h"
#include "support/PrivateReach.h"
#include "VOKTParasolid.h"
#include "VOKTStandin.h"
#include "VOKTopParasolidC.h"
#include "support/HostTest.h"

namespace call = standin::call;

namespace {

// The plain and the value-taking constructor reach different C functions, so a fault scripted on
// one leaves the other working. The tests below use this to get a layer without an object next to
// a normal one.
constexpr standin::CallName kCreate = call::VOKTopParasolidC_CreateLayerObject;
constexpr standin::CallName kCreateValues = call::VOKTopParasolidC_CreateLayerObject_values;
constexpr standin::CallName kCopy = call::VOKTopParasolidC_CopyLayerData;
constexpr standin::CallName kRelease = call::VOKTopParasolidC_ReleaseLayerDataObject;

// The -1 is distinct from the 0 that a layer made by the plain constructor reports, so a getter
// that wrote nothing is not mistaken for a fresh layer.
int IdOf(const VOKTParasolidLayer& layer) {
    int id = -1;
    EXPECT_EQ(layer.GetLayerId(id).GetCode(), ResultSuccess);
    return id;
}

class LayerLifecycle : public HostTest {};

TEST_F(LayerLifecycle, ConstructorsHoldTheObjectTheCLayerCreated) {
    char name[] = "Walls";
    float color[4] = {0.1f, 0.2f, 0.3f, 0.4f};
    int entities[3] = {11, 12, 13};
    // Both handles outlive the inner scope so that they can be compared with the releases made by
    // the destructors.
    void* plain = nullptr;
    void* valued = nullptr;
    {
        VOKTParasolidLayer empty;
        VOKTParasolidLayer layer(7, name, color, true, 3, entities);
        plain = empty.GetData();
        valued = layer.GetData();
        EXPECT_TRUE(standin::IsLiveLayer(plain));
        EXPECT_TRUE(standin::IsLiveLayer(valued));
        EXPECT_EQ(W(plain), HandedOut(standin::CallsOf(kCreate).at(0)));

        standin::Call create = standin::CallsOf(kCreateValues).at(0);
        // The six arguments arrive in parameter order, with true as 1. The three arrays arrive as
        // the caller's own addresses, so the wrapper makes no copy of them on the way.
        EXPECT_EQ(Received(create, 6), (std::vector<std::uintptr_t>{7, W(name), W(color), 1, 3, W(entities)}));
        EXPECT_EQ(create.texts, std::vector<std::string>{"Walls"});
        EXPECT_EQ(W(valued), HandedOut(create));
        EXPECT_EQ(IdOf(layer), 7);
        // Both layers are still alive here, so a release at this point would mean that a
        // constructor or a getter let go of an object.
        EXPECT_EQ(standin::CallCount(kRelease), 0u);
    }
    // Locals are destroyed in reverse order of declaration, so the valued layer's handle comes
    // before the plain one's.
    EXPECT_EQ(Released(kRelease), (std::vector<std::uintptr_t>{W(valued), W(plain)}));
}

// A layer whose create returned null still calls the C layer with its null
// handle, and its destructor hands the null to the release, which takes it.
TEST_F(LayerLifecycle, LayerWithoutObjectPassesItsNullHandleOn) {
    char name[] = "Walls";
    for (standin::CallName create : {kCreate, kCreateValues}) {
        SCOPED_TRACE(create);
        standin::Reset();
        // Strikes only the first call of the chosen create function, which is the one made by
        // `layer`. `other` gets an object in both rounds: in the first the fault is already used
        // up, in the second it sits on the other function.
        standin::ScriptFault(create, standin::Fault::Null());
        void* otherHandle = nullptr;
        {
            // Declared before `other` and therefore destroyed after it, which fixes the order of
            // the two releases checked below.
            std::unique_ptr<VOKTParasolidLayer> layer(create == kCreate ? new VOKTParasolidLayer()
                                                                        : new VOKTParasolidLayer(1, name, nullptr,
                                                                                                 false, 0, nullptr));
            EXPECT_EQ(layer->GetData(), nullptr);
            int id = -1;
            // The wrapper makes the call even without an object. The C layer refuses the 0 handle,
            // and its false answer becomes ResultFailure.
            EXPECT_EQ(layer->GetLayerId(id).GetCode(), ResultFailure);
            EXPECT_EQ(OnlyCallWords(call::VOKTopParasolidC_GetLayerId).at(0), 0u);
            VOKTParasolidLayer other;
            otherHandle = other.GetData();
            *layer = other;
            // The null destination is passed on as 0 and not replaced by an object, so the
            // destructor still has null to hand over.
            EXPECT_EQ(OnlyCallWords(call::VOKTopParasolidC_LayerOperatorEqual),
                      (std::vector<std::uintptr_t>{0, W(other.GetData())}));
        }
        // The 0 is the destructor's call for the layer without object. A layer filter in the same
        // state makes no release call at all.
        EXPECT_EQ(Released(kRelease), (std::vector<std::uintptr_t>{W(otherHandle), 0}));
    }
}

TEST_F(LayerLifecycle, SetDataAdoptsOnlyANewHandle) {
    struct Case {
        const char* label;
        bool holding;    // the layer holds an object before
        int give;        // 0: null, 1: the held handle, 2: another object
        int releasesOld; // releases of the old object by SetData
    } const cases[] = {
        {"null on a holding layer", true, 0, 0},
        {"the held handle", true, 1, 0},
        {"another handle on a holding layer", true, 2, 1},
        {"another handle on a layer without object", false, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        standin::Reset();
        // Must follow the reset and precede the layer, whose constructor makes the call that is to
        // answer null.
        if (!c.holding) standin::ScriptFault(kCreate, standin::Fault::Null());
        {
            VOKTParasolidLayer layer;
            void* old = layer.GetData();
            // Belongs to the test until SetData adopts it. Creating it after the layer matters in
            // the last case, where the scripted null has to hit the layer's constructor and not
            // this call.
            void* other = VOKTopParasolidC_CreateLayerObject();
            void* given = c.give == 0 ? nullptr : c.give == 1 ? old : other;
            // Drops the two creates from the journal, so what is counted next is SetData's doing
            // alone.
            standin::ClearJournal();
            layer.SetData(given);
            // In the last case the old handle is null and the count must be 0: SetData does not
            // pass a null on to the release, although the destructor does.
            EXPECT_EQ(standin::CallCount(kRelease), static_cast<std::size_t>(c.releasesOld));
            if (c.releasesOld == 1) {
                EXPECT_EQ(Released(kRelease), std::vector<std::uintptr_t>{W(old)});
            }
            // Null and the held handle change nothing; only a different object is taken over.
            EXPECT_EQ(layer.GetData(), c.give == 2 ? other : old);
            // Where `other` was not adopted the test releases it itself. Where it was adopted, the
            // layer's destructor will do so.
            if (c.give != 2) VOKTopParasolidC_ReleaseLayerDataObject(other);
        }
    }
}

// The copy is the C layer's new object; either side outlives the other.
TEST_F(LayerLifecycle, CopyHoldsAnObjectOfItsOwn) {
    // Each order needs objects of its own, as one side is destroyed in the middle of the round.
    for (bool destroySource : {true, false}) {
        SCOPED_TRACE(destroySource ? "source destroyed first" : "copy destroyed first");
        standin::Reset();
        char name[] = "Walls";
        std::unique_ptr<VOKTParasolidLayer> source(new VOKTParasolidLayer(7, name, nullptr, false, 0, nullptr));
        std::unique_ptr<VOKTParasolidLayer> copy(new VOKTParasolidLayer(*source));
        EXPECT_EQ(OnlyCallWords(kCopy).at(0), 0u) << "the copy constructor's destination starts null";
        EXPECT_EQ(OnlyCallWords(kCopy).at(1), W(source->GetData()));
        // Different handles are what lets both destructors release without freeing one object
        // twice.
        EXPECT_NE(copy->GetData(), source->GetData());
        EXPECT_TRUE(standin::IsLiveLayer(copy->GetData()));
        (destroySource ? source : copy).reset();
        // Reading id 7 from the remaining side shows that its object is alive and, if it is the
        // copy, that the data came across.
        VOKTParasolidLayer& survivor = destroySource ? *copy : *source;
        EXPECT_EQ(IdOf(survivor), 7);
    }
}

TEST_F(LayerLifecycle, CopyOfNothingHoldsNothing) {
    // Here the source does hold an object and the null is the C layer's answer to the copy. The
    // new layer started with null, so there is nothing to fall back on.
    standin::ScriptFault(kCopy, standin::Fault::Null());
    VOKTParasolidLayer source;
    VOKTParasolidLayer copy(source);
    EXPECT_EQ(copy.GetData(), nullptr);
}

// CopyLayerData and Init on a layer that already holds an object: the C
// layer's answer decides whether the held object is replaced.
TEST_F(LayerLifecycle, CopyAndInitReplaceTheHeldObjectOnlyWithANewOne) {
    char name[] = "Roof";
    struct Case {
        const char* label;
        standin::CallName function;
        // Looked at only when `armed` is set. The rows that let the C layer answer normally carry
        // Fail() merely to fill the field.
        standin::Fault fault;
        bool armed;
        // Whether the layer must end with a new handle, the held one having been released once.
        bool replaced;
        int id;  // the layer's id afterwards: 9 is other's and the values'
        // A plain function pointer, which only lambdas without captures convert to. That is why
        // the name comes in as a parameter.
        void (*run)(VOKTParasolidLayer& layer, const VOKTParasolidLayer& other, char* name);
    } const cases[] = {
        {"copy into a new object", kCopy, standin::Fault::Fail(), false, true, 9,
         [](VOKTParasolidLayer& l, const VOKTParasolidLayer& o, char*) { CopyLayerData(l, o); }},
        {"copy in place", kCopy, standin::Fault::CopyInPlace(), true, false, 9,
         [](VOKTParasolidLayer& l, const VOKTParasolidLayer& o, char*) { CopyLayerData(l, o); }},
        {"copy answering null", kCopy, standin::Fault::Null(), true, false, 0,
         [](VOKTParasolidLayer& l, const VOKTParasolidLayer& o, char*) { CopyLayerData(l, o); }},
        {"init", kCreate, standin::Fault::Fail(), false, true, 0,
         [](VOKTParasolidLayer& l, const VOKTParasolidLayer&, char*) { Init(l); }},
        {"init answering null", kCreate, standin::Fault::Null(), true, false, 0,
         [](VOKTParasolidLayer& l, const VOKTParasolidLayer&, char*) { Init(l); }},
        {"init from values", kCreateValues, standin::Fault::Fail(), false, true, 9,
         [](VOKTParasolidLayer& l, const VOKTParasolidLayer&, char* n) { Init(l, 9, n, nullptr, false, 0, nullptr); }},
        {"init from values answering null", kCreateValues, standin::Fault::Null(), true, false, 0,
         [](VOKTParasolidLayer& l, const VOKTParasolidLayer&, char* n) { Init(l, 9, n, nullptr, false, 0, nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        standin::Reset();
        VOKTParasolidLayer other(9, name, nullptr, false, 0, nullptr);
        // Made by the plain constructor, so its id is 0. An id of 9 at the end therefore shows
        // that data arrived, and 0 that the object is fresh or untouched.
        VOKTParasolidLayer layer;
        void* held = layer.GetData();
        // Must come after both layers are built, since their constructors call the same two create
        // functions and would use up the fault.
        if (c.armed) standin::ScriptFault(c.function, c.fault);
        standin::ClearJournal();
        c.run(layer, other, name);
        if (c.function == kCopy) {
            EXPECT_EQ(OnlyCallWords(kCopy).at(0), W(held)) << "the destination is the held one";
        }
        // A replaced object must be released exactly once and the new one must be alive. Otherwise
        // the layer would leak the old object or keep a handle it has given up.
        if (c.replaced) {
            EXPECT_EQ(Released(kRelease), std::vector<std::uintptr_t>{W(held)});
            EXPECT_NE(layer.GetData(), held);
            EXPECT_TRUE(standin::IsLiveLayer(layer.GetData()));
        } else {
            // Covers the copy in place as well as the null answers. In both the layer still needs
            // the held object, so releasing it would leave a dead handle behind.
            EXPECT_EQ(standin::CallCount(kRelease), 0u);
            EXPECT_EQ(layer.GetData(), held);
        }
        // Tells apart the two ways of keeping the handle: after a copy in place the held object
        // reads 9, after a null answer it still reads 0.
        EXPECT_EQ(IdOf(layer), c.id);
    }
}

TEST_F(LayerLifecycle, AssignmentCopiesDataAndKeepsBothHandles) {
    char name[] = "Walls";
    VOKTParasolidLayer target;
    VOKTParasolidLayer source(7, name, nullptr, false, 0, nullptr);
    void* targetHandle = target.GetData();
    void* sourceHandle = source.GetData();
    standin::ClearJournal();

    EXPECT_EQ(&(target = source), &target);
    // Assignment goes through a C function of its own, not through CopyLayerData, and passes the
    // destination first.
    EXPECT_EQ(OnlyCallWords(call::VOKTopParasolidC_LayerOperatorEqual),
              (std::vector<std::uintptr_t>{W(targetHandle), W(sourceHandle)}));
    // Only the contents move. If the target took over the source's handle, both destructors would
    // release the same object.
    EXPECT_EQ(target.GetData(), targetHandle);
    EXPECT_EQ(source.GetData(), sourceHandle);
    EXPECT_EQ(IdOf(target), 7);

    standin::ClearJournal();
    VOKTParasolidLayer& self = target;
    target = self;
    // The wrapper has no shortcut for self-assignment and leaves it to the C layer to cope with
    // equal handles.
    EXPECT_EQ(OnlyCallWords(call::VOKTopParasolidC_LayerOperatorEqual),
              (std::vector<std::uintptr_t>{W(targetHandle), W(targetHandle)}));
    EXPECT_EQ(standin::CallCount(kRelease), 0u);
}

// Nothing is caught: a throwing create leaves no layer and nothing alive.
TEST_F(LayerLifecycle, HostExceptionsPassUnchanged) {
    // The create throws inside the constructor. C++ runs no destructor for an object whose
    // constructor did not finish, so no release follows.
    standin::ScriptFault(kCreate, standin::Fault::Throw(41));
    ExpectHostThrow([] { VOKTParasolidLayer layer; }, 41);
    // The throw above was used up by the first attempt, so this layer is built normally and can
    // serve as the source of the copy.
    VOKTParasolidLayer layer;
    standin::ScriptFault(kCopy, standin::Fault::Throw(42));
    // The exception leaves the copy constructor, so only the source remains, and its own
    // destructor releases its object.
    ExpectHostThrow([&] { VOKTParasolidLayer copy(layer); }, 42);
}

}  // namespace

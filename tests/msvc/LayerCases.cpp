// Every operation of VOKTParasolidLayer through the import library: results,
// out-parameters written through the caller's references, names handed out
// and freed with the client's delete[].
#include "Kit.h"
#include "VOKTopParasolidC.h"

using kit::Code;

namespace {

char walls[] = "Walls";
float red[4] = {0.75f, 0.25f, 0.125f, 1.0f};
int wallEntities[3] = {101, 102, 103};

}  // namespace

VOKTP_CASE(LayerReadsTheValuesItWasMadeWith) {
    VOKTParasolidLayer layer(7, walls, red, true, 3, wallEntities);
    VOKTP_CHECK(standin::IsLiveLayer(layer.GetData()));
    int id = 0, count = 0, entity = 0;
    int* entities = nullptr;
    float color[4] = {};
    bool current = false;
    VOKTP_CHECK_EQ(Code(layer.GetLayerId(id)), ResultSuccess);
    VOKTP_CHECK_EQ(id, 7);
    VOKTP_CHECK_EQ(Code(layer.GetLayerColorRGBA(color)), ResultSuccess);
    VOKTP_CHECK(color[0] == 0.75f && color[1] == 0.25f && color[2] == 0.125f && color[3] == 1.0f);
    VOKTP_CHECK_EQ(Code(layer.IsCurrent(current)), ResultSuccess);
    VOKTP_CHECK(current);
    VOKTP_CHECK_EQ(Code(layer.GetNumberOfEntities(count)), ResultSuccess);
    VOKTP_CHECK_EQ(count, 3);
    VOKTP_CHECK_EQ(Code(layer.GetEntities(entities)), ResultSuccess);
    VOKTP_CHECK(entities != nullptr && entities != wallEntities);
    if (entities) VOKTP_CHECK(entities[0] == 101 && entities[2] == 103);
    VOKTP_CHECK_EQ(Code(layer.GetEntityAt(1, entity)), ResultSuccess);
    VOKTP_CHECK_EQ(entity, 102);
    VOKTP_CHECK_EQ(Code(layer.GetEntityAt(3, entity)), ResultFailure);
}

VOKTP_CASE(LayerEditsReachTheCLayer) {
    VOKTParasolidLayer layer;
    float blue[4] = {0.0f, 0.5f, 1.0f, 0.25f};
    int entities[2] = {201, 202};
    VOKTP_CHECK_EQ(Code(layer.SetLayerId(-4)), ResultSuccess);
    VOKTP_CHECK_EQ(Code(layer.SetLayerColorRGBA(blue)), ResultSuccess);
    VOKTP_CHECK_EQ(Code(layer.SetEntities(2, entities)), ResultSuccess);
    VOKTP_CHECK_EQ(Code(layer.AddEntity(203)), ResultSuccess);
    VOKTP_CHECK_EQ(Code(layer.SetCurrent(true)), ResultSuccess);
    VOKTP_CHECK_EQ(Code(layer.SetLayerName("Roof")), ResultSuccess);

    int id = 0, count = 0, last = 0;
    float color[4] = {};
    bool current = false;
    VOKTP_CHECK(layer.GetLayerId(id).IsSuccess());
    VOKTP_CHECK(layer.GetLayerColorRGBA(color).IsSuccess());
    VOKTP_CHECK(layer.GetNumberOfEntities(count).IsSuccess());
    VOKTP_CHECK(layer.GetEntityAt(2, last).IsSuccess());
    VOKTP_CHECK(layer.IsCurrent(current).IsSuccess());
    VOKTP_CHECK_EQ(id, -4);
    VOKTP_CHECK(color[1] == 0.5f && color[3] == 0.25f);
    VOKTP_CHECK_EQ(count, 3);
    VOKTP_CHECK_EQ(last, 203);
    VOKTP_CHECK(current);
    char* name = nullptr;
    VOKTP_CHECK_EQ(Code(layer.GetLayerName(name)), ResultSuccess);
    VOKTP_CHECK(kit::SameText(name, "Roof"));
    delete[] name;
}

// A false answer is ResultFailure, and the out-parameter holds what the C
// layer wrote into the caller's own variable.
VOKTP_CASE(LayerFailureLeavesWhatTheCLayerWrote) {
    VOKTParasolidLayer layer;
    namespace call = standin::call;
    const standin::CallName names[] = {call::VOKTopParasolidC_GetLayerId, call::VOKTopParasolidC_GetNumberOfEntities,
                                       call::VOKTopParasolidC_GetEntityAt};
    for (standin::CallName name : names) standin::ScriptFault(name, standin::Fault::FailWriting(0x5A5A));
    int id = 1, count = 2, entity = 3;
    VOKTP_CHECK_EQ(Code(layer.GetLayerId(id)), ResultFailure);
    VOKTP_CHECK_EQ(Code(layer.GetNumberOfEntities(count)), ResultFailure);
    VOKTP_CHECK_EQ(Code(layer.GetEntityAt(0, entity)), ResultFailure);
    VOKTP_CHECK(id == 0x5A5A && count == 0x5A5A && entity == 0x5A5A);
    standin::ScriptFault(standin::call::VOKTopParasolidC_SetLayerId, standin::Fault::Fail());
    VOKTP_CHECK_EQ(Code(layer.SetLayerId(9)), ResultFailure);
}

VOKTP_CASE(LayerNamesAreTheClientsToDelete) {
    const unsigned short wide[] = {'R', 0xE9, 0x4E2D, 0xD83D, 0xDE00, 0};
    VOKTParasolidLayer layer;
    VOKTP_CHECK_EQ(Code(layer.SetLayerName(wide)), ResultSuccess);
    unsigned short* name16 = nullptr;
    VOKTP_CHECK_EQ(Code(layer.GetLayerName(name16)), ResultSuccess);
    VOKTP_CHECK(kit::SameText(static_cast<const unsigned short*>(name16), wide));
    delete[] name16;
    VOKTP_CHECK_EQ(standin::CallCount(standin::call::VOKTopParasolidC_ReleaseCharData_u16), 1);

    VOKTP_CHECK_EQ(Code(layer.SetLayerName("")), ResultSuccess);
    char* name8 = nullptr;
    VOKTP_CHECK_EQ(Code(layer.GetLayerName(name8)), ResultSuccess);
    VOKTP_CHECK(name8 != nullptr && name8[0] == 0);
    delete[] name8;
    VOKTP_CHECK_EQ(standin::CallCount(standin::call::VOKTopParasolidC_ReleaseCharData), 1);

    // Failure and a null string leave the caller's variable alone.
    char keep[] = "mine";
    char* untouched = keep;
    standin::ScriptFault(standin::call::VOKTopParasolidC_GetLayerName, standin::Fault::Fail());
    VOKTP_CHECK_EQ(Code(layer.GetLayerName(untouched)), ResultFailure);
    standin::ScriptFault(standin::call::VOKTopParasolidC_GetLayerName, standin::Fault::Null());
    VOKTP_CHECK_EQ(Code(layer.GetLayerName(untouched)), ResultFailure);
    VOKTP_CHECK(untouched == keep);
    VOKTP_CHECK_EQ(standin::CallCount(standin::call::VOKTopParasolidC_ReleaseCharData), 1);
}

VOKTP_CASE(LayerCopiesAssignmentAndHandles) {
    VOKTParasolidLayer layer(7, walls, red, false, 3, wallEntities);
    VOKTParasolidLayer copy(layer);
    VOKTP_CHECK(copy.GetData() != nullptr && copy.GetData() != layer.GetData());
    int id = 0;
    VOKTP_CHECK(copy.GetLayerId(id).IsSuccess());
    VOKTP_CHECK_EQ(id, 7);

    VOKTParasolidLayer other;
    void* kept = other.GetData();
    other = layer;
    VOKTP_CHECK(other.GetData() == kept);
    VOKTP_CHECK(other.GetLayerId(id).IsSuccess());
    VOKTP_CHECK_EQ(id, 7);
    VOKTP_CHECK_EQ(standin::CallCount(standin::call::VOKTopParasolidC_LayerOperatorEqual), 1);

    // SetData: null and the held handle change nothing; another releases the old one once.
    other.SetData(nullptr);
    other.SetData(kept);
    VOKTP_CHECK(other.GetData() == kept);
    VOKTP_CHECK_EQ(standin::CallCount(standin::call::VOKTopParasolidC_ReleaseLayerDataObject), 0);
    void* fresh = VOKTopParasolidC_CreateLayerObject();
    other.SetData(fresh);
    VOKTP_CHECK(other.GetData() == fresh);
    VOKTP_CHECK(!standin::IsLiveLayer(kept));
    VOKTP_CHECK_EQ(standin::CallCount(standin::call::VOKTopParasolidC_ReleaseLayerDataObject), 1);
    VOKTP_CHECK_EQ(standin::JournalWord(standin::JournalSize() - 1, 0), reinterpret_cast<unsigned long>(kept));
}

// A layer whose object the C layer would not create passes a null handle on.
VOKTP_CASE(LayerWithoutObjectForwardsNull) {
    standin::ScriptFault(standin::call::VOKTopParasolidC_CreateLayerObject, standin::Fault::Null());
    VOKTParasolidLayer layer;
    VOKTP_CHECK(layer.GetData() == nullptr);
    int id = 5;
    VOKTP_CHECK_EQ(Code(layer.GetLayerId(id)), ResultFailure);
    VOKTP_CHECK_EQ(standin::CallCount(standin::call::VOKTopParasolidC_GetLayerId), 1);
    VOKTP_CHECK_EQ(standin::JournalWord(standin::JournalSize() - 1, 0), 0);
    VOKTP_CHECK_EQ(id, 5);
}

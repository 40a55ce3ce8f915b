// Every operation of VOKTParasolidLayerFilter through the import library; the
// layers it hands out are the client's to delete.
#include "Kit.h"
#include "VOKTopParasolidC.h"

using kit::Code;

namespace {

int LayerId(const VOKTParasolidLayer& layer) {
    int id = -1;
    if (!layer.GetLayerId(id).IsSuccess()) return -1;
    return id;
}

}  // namespace

VOKTP_CASE(FilterReadsTheValuesItWasMadeWith) {
    VOKTParasolidLayer a, b;
    VOKTP_CHECK(a.SetLayerId(1).IsSuccess());
    VOKTP_CHECK(b.SetLayerId(2).IsSuccess());
    VOKTParasolidLayer* layers[2] = {&a, &b};
    VOKTParasolidLayerFilter filter("Visible", true, VOKTParasolidLayerFilterType_All, 2, layers);
    VOKTP_CHECK(standin::IsLiveFilter(filter.GetData()));
    int count = 0;
    VOKTParasolidLayerFilterType type = VOKTParasolidLayerFilterType_Unknown;
    bool all = false, current = false;
    VOKTP_CHECK_EQ(Code(filter.GetNumLayers(count)), ResultSuccess);
    VOKTP_CHECK_EQ(count, 2);
    VOKTP_CHECK_EQ(Code(filter.GetLayerFilterType(type)), ResultSuccess);
    VOKTP_CHECK_EQ(type, VOKTParasolidLayerFilterType_All);
    VOKTP_CHECK_EQ(Code(filter.IsALLLayerFilter(all)), ResultSuccess);
    VOKTP_CHECK(all);
    VOKTP_CHECK_EQ(Code(filter.IsCurrent(current)), ResultSuccess);
    VOKTP_CHECK(current);
    char* name8 = nullptr;
    unsigned short* name16 = nullptr;
    VOKTP_CHECK_EQ(Code(filter.GetLayerFilterName(name8)), ResultSuccess);
    VOKTP_CHECK_EQ(Code(filter.GetLayerFilterName(name16)), ResultSuccess);
    const unsigned short visible[] = {'V', 'i', 's', 'i', 'b', 'l', 'e', 0};
    VOKTP_CHECK(kit::SameText(name8, "Visible"));
    VOKTP_CHECK(kit::SameText(static_cast<const unsigned short*>(name16), visible));
    delete[] name8;
    delete[] name16;
    // The temporary handle array for the constructor went back.
    VOKTP_CHECK_EQ(standin::CallCount(standin::call::VOKTopParasolidC_ReleaseLayerObjectArray), 1);
}

VOKTP_CASE(FilterLayersInAndOut) {
    VOKTParasolidLayerFilter filter;
    VOKTParasolidLayer a, b;
    VOKTP_CHECK(a.SetLayerId(11).IsSuccess());
    VOKTP_CHECK(b.SetLayerId(12).IsSuccess());
    VOKTP_CHECK_EQ(Code(filter.AddLayer(nullptr)), ResultFailure);
    VOKTP_CHECK_EQ(standin::CallCount(standin::call::VOKTopParasolidC_AddLayer), 0);
    VOKTP_CHECK_EQ(Code(filter.AddLayer(&a)), ResultSuccess);
    VOKTP_CHECK_EQ(Code(filter.AddLayer(&b)), ResultSuccess);

    VOKTParasolidLayer* taken = nullptr;
    VOKTP_CHECK_EQ(Code(filter.GetLayerAt(1, taken)), ResultSuccess);
    VOKTP_CHECK(taken != nullptr && taken->GetData() != b.GetData());
    if (taken) VOKTP_CHECK_EQ(LayerId(*taken), 12);
    delete taken;

    VOKTParasolidLayer* untouched = &a;
    VOKTP_CHECK_EQ(Code(filter.GetLayerAt(2, untouched)), ResultFailure);
    VOKTP_CHECK(untouched == &a);

    VOKTParasolidLayer* one[1] = {&b};
    VOKTP_CHECK_EQ(Code(filter.SetLayers(1, one)), ResultSuccess);
    int count = 0;
    VOKTP_CHECK(filter.GetNumLayers(count).IsSuccess());
    VOKTP_CHECK_EQ(count, 1);
    VOKTP_CHECK(filter.GetLayerAt(0, taken).IsSuccess());
    VOKTP_CHECK_EQ(LayerId(*taken), 12);
    delete taken;
}

VOKTP_CASE(FilterEditsAndTheTypeVariable) {
    VOKTParasolidLayerFilter filter;
    const unsigned short wide[] = {0x4E2D, 'x', 0};
    VOKTP_CHECK_EQ(Code(filter.SetLayerFilterName("Plain")), ResultSuccess);
    VOKTP_CHECK_EQ(Code(filter.SetLayerFilterName(wide)), ResultSuccess);
    unsigned short* name16 = nullptr;
    VOKTP_CHECK(filter.GetLayerFilterName(name16).IsSuccess());
    VOKTP_CHECK(kit::SameText(static_cast<const unsigned short*>(name16), wide));
    delete[] name16;
    VOKTP_CHECK_EQ(Code(filter.SetCurrent(true)), ResultSuccess);
    bool current = false;
    VOKTP_CHECK(filter.IsCurrent(current).IsSuccess());
    VOKTP_CHECK(current);

    // Beyond the named values, passed through untested.
    VOKTP_CHECK_EQ(Code(filter.SetLayerFilterType(static_cast<VOKTParasolidLayerFilterType>(-12345))), ResultSuccess);
    VOKTParasolidLayerFilterType type = VOKTParasolidLayerFilterType_Unknown;
    VOKTP_CHECK(filter.GetLayerFilterType(type).IsSuccess());
    VOKTP_CHECK_EQ(type, -12345);
    // A local that starts at 0 is copied out whatever the answer.
    standin::ScriptFault(standin::call::VOKTopParasolidC_GetLayerFilterType, standin::Fault::Fail());
    VOKTP_CHECK_EQ(Code(filter.GetLayerFilterType(type)), ResultFailure);
    VOKTP_CHECK_EQ(type, 0);
    standin::ScriptFault(standin::call::VOKTopParasolidC_GetLayerFilterType, standin::Fault::FailWriting(77));
    VOKTP_CHECK_EQ(Code(filter.GetLayerFilterType(type)), ResultFailure);
    VOKTP_CHECK_EQ(type, 77);
    bool all = true;
    VOKTP_CHECK_EQ(Code(filter.IsALLLayerFilter(all)), ResultSuccess);
    VOKTP_CHECK(!all);
}

VOKTP_CASE(FilterCopiesAssignmentAndHandles) {
    VOKTParasolidLayerFilter filter("A", false, VOKTParasolidLayerFilterType_Layers, 0, nullptr);
    VOKTParasolidLayerFilter copy(filter);
    VOKTP_CHECK(copy.GetData() != nullptr && copy.GetData() != filter.GetData());
    VOKTParasolidLayerFilter other;
    void* kept = other.GetData();
    other = filter;
    VOKTP_CHECK(other.GetData() == kept);
    VOKTParasolidLayerFilterType type = VOKTParasolidLayerFilterType_Unknown;
    VOKTP_CHECK(other.GetLayerFilterType(type).IsSuccess());
    VOKTP_CHECK_EQ(type, VOKTParasolidLayerFilterType_Layers);

    other.SetData(nullptr);
    other.SetData(kept);
    VOKTP_CHECK_EQ(standin::CallCount(standin::call::VOKTopParasolidC_ReleaseLayerFilterObject), 0);
    void* fresh = VOKTopParasolidC_CreateLayerFilterObject();
    other.SetData(fresh);
    VOKTP_CHECK(other.GetData() == fresh && !standin::IsLiveFilter(kept));
    VOKTP_CHECK_EQ(standin::CallCount(standin::call::VOKTopParasolidC_ReleaseLayerFilterObject), 1);
}

// The global layer and layer filter lists: arrays and wrappers handed out are
// freed by the client's delete[] and delete.
#include "Kit.h"

namespace {

template <class Wrapper>
void DeleteAll(int count, Wrapper** array) {
    for (int i = 0; i < count; ++i) delete array[i];
    delete[] array;
}

}  // namespace

VOKTP_CASE(LayerListWrittenAndReadBack) {
    VOKTParasolidLayer a, b;
    VOKTP_CHECK(a.SetLayerId(21).IsSuccess());
    VOKTP_CHECK(b.SetLayerId(22).IsSuccess());
    VOKTParasolidLayer* mine[2] = {&a, &b};
    VOKTParasolidLayer** written = mine;
    VOKTP_CHECK(api_set_parasolid_layers(2, written));
    VOKTP_CHECK(written == mine);

    int count = 0;
    VOKTParasolidLayer** read = nullptr;
    VOKTP_CHECK(api_get_parasolid_layers(&count, &read));
    VOKTP_CHECK_EQ(count, 2);
    VOKTP_CHECK(read != nullptr);
    if (!read) return;
    int first = 0, second = 0;
    VOKTP_CHECK(read[0] && read[1] && read[0]->GetData() != a.GetData());
    VOKTP_CHECK(read[0]->GetLayerId(first).IsSuccess());
    VOKTP_CHECK(read[1]->GetLayerId(second).IsSuccess());
    VOKTP_CHECK(first == 21 && second == 22);
    DeleteAll(count, read);
}

VOKTP_CASE(LayerFilterListWrittenAndReadBack) {
    VOKTParasolidLayerFilter f("F", true, VOKTParasolidLayerFilterType_Visible, 0, nullptr);
    VOKTParasolidLayerFilter* mine[1] = {&f};
    VOKTParasolidLayerFilter** written = mine;
    VOKTP_CHECK(api_set_parasolid_layerfilters(1, written));

    int count = 0;
    VOKTParasolidLayerFilter** read = nullptr;
    VOKTP_CHECK(api_get_parasolid_layerfilters(&count, &read));
    VOKTP_CHECK_EQ(count, 1);
    if (!read) return;
    VOKTParasolidLayerFilterType type = VOKTParasolidLayerFilterType_Unknown;
    VOKTP_CHECK(read[0] && read[0]->GetLayerFilterType(type).IsSuccess());
    VOKTP_CHECK_EQ(type, VOKTParasolidLayerFilterType_Visible);
    DeleteAll(count, read);
}

VOKTP_CASE(EmptyListsAndMissingArguments) {
    int count = -1;
    VOKTParasolidLayer** layers = nullptr;
    VOKTParasolidLayerFilter** filters = nullptr;
    VOKTP_CHECK(api_get_parasolid_layers(&count, &layers));
    VOKTP_CHECK(count == 0 && layers == nullptr);
    VOKTP_CHECK(api_get_parasolid_layerfilters(&count, &filters));
    VOKTP_CHECK(count == 0 && filters == nullptr);
    VOKTP_CHECK(!api_get_parasolid_layers(nullptr, &layers));
    VOKTP_CHECK(!api_get_parasolid_layerfilters(&count, nullptr));
    standin::ScriptFault(standin::call::VOKTopParasolidC_GetParasolidLayers, standin::Fault::Fail());
    VOKTP_CHECK(!api_get_parasolid_layers(&count, &layers));
    VOKTP_CHECK(layers == nullptr);
}

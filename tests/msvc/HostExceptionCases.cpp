// A host exception thrown in a host DLL passes through the library DLL to the
// client unchanged, caught by type and as the very object thrown, with
// nothing left alive behind it.
#include "Kit.h"

namespace {

// Runs call, which must throw the host exception id; true when it was caught
// by type as the object the host DLL threw.
template <class Call>
bool ThrowsHostException(long id, Call call) {
    try {
        call();
    } catch (const standin::HostException& e) {
        return e.id() == id && &e == standin::LastThrownAddress() && standin::ThrowCount() == 1;
    }
    return false;
}

}  // namespace

VOKTP_CASE(ThrowFromAForwardingOperation) {
    VOKTParasolidLayer layer;
    standin::ScriptFault(standin::call::VOKTopParasolidC_GetLayerId, standin::Fault::Throw(41));
    int id = 9;
    VOKTP_CHECK(ThrowsHostException(41, [&] { (void)layer.GetLayerId(id); }));
    VOKTP_CHECK_EQ(id, 9);
    // The layer is whole afterwards.
    VOKTP_CHECK(layer.SetLayerId(3).IsSuccess());
}

VOKTP_CASE(ThrowFromADocumentOperationClosesTheBracketOnce) {
    VOKTParasolidDocument document;
    const int hostTags[1] = {5};
    standin::BindNativeData(document.GetData(), 1, hostTags, "ZEMBMILPart");
    standin::ScriptFault(standin::call::VOKTCDocument_GetNativeData, standin::Fault::Throw(42));
    int count = -1;
    const int* tags = nullptr;
    VOKTP_CHECK(ThrowsHostException(42, [&] { (void)document.GetParts(count, tags); }));
    VOKTP_CHECK(count == -1 && tags == nullptr);
    VOKTP_CHECK_EQ(standin::CallCount(standin::call::VOKTZarnSystem_Deactivate), 2);
    VOKTP_CHECK_EQ(standin::CallCount(standin::call::VOKTZarnSystem_Reactivate), 2);
    VOKTP_CHECK_EQ(standin::LiveObjects().tokens, 0);
    // Visualization: the import result and the values made inside go too.
    standin::ScriptFault(standin::call::VOKTopVisuImportResult_GetVisualizationData, standin::Fault::Throw(43));
    VOKTopVisuData visu;
    try {
        (void)document.GetVisualizationData(visu);
        VOKTP_CHECK(false);
    } catch (const standin::HostException& e) {
        VOKTP_CHECK_EQ(e.id(), 43);
        VOKTP_CHECK(&e == standin::LastThrownAddress());
    }
    VOKTP_CHECK(kit::BracketsClosed());
}

VOKTP_CASE(ThrowMidwayThroughAListRead) {
    VOKTParasolidLayer a, b, c;
    VOKTParasolidLayer* mine[3] = {&a, &b, &c};
    VOKTParasolidLayer** written = mine;
    VOKTP_CHECK(api_set_parasolid_layers(3, written));
    // The second wrapper's constructor throws.
    standin::ScriptFault(standin::call::VOKTopParasolidC_CreateLayerObject, standin::Fault::Throw(44), 2);
    int count = 0;
    VOKTParasolidLayer** read = nullptr;
    VOKTP_CHECK(ThrowsHostException(44, [&] { (void)api_get_parasolid_layers(&count, &read); }));
    // What was made before the throw is the client's; the rest is null.
    VOKTP_CHECK(read != nullptr);
    if (!read) return;
    VOKTP_CHECK(read[0] != nullptr && read[1] == nullptr && read[2] == nullptr);
    for (int i = 0; i < 3; ++i) delete read[i];
    delete[] read;
}

// What a client's compiler says about misuse of the interface, one case per
// macro (CompileCheck.cmake builds each): a dropped answer fails a -Werror
// build from C++17 on, an owner cannot be copied. USE_RESULTS is the control:
// the same calls with their answers used compile clean.
#include "VOKTParasolid.h"
#include "VOKTParasolidOwners.h"

void Client(VOKTParasolidLayer& layer, VOKTParasolidLayer** layers) {
    int id = 0;
    (void)layer;
    (void)layers;
    (void)id;
#if defined(DROP_RESULT)
    layer.GetLayerId(id);
#elif defined(DROP_BOOL)
    api_set_parasolid_layers(1, layers);
#elif defined(COPY_NAME_OWNER)
    VOKTParasolidNameOwner<char> name;
    VOKTParasolidNameOwner<char> copy(name);
#elif defined(COPY_LIST_OWNER)
    VOKTParasolidListOwner<VOKTParasolidLayer> list;
    VOKTParasolidListOwner<VOKTParasolidLayer> other;
    other = list;
#elif defined(USE_RESULTS)
    bool ok = layer.GetLayerId(id).GetCode() == ResultSuccess;
    ok = api_set_parasolid_layers(1, layers) && ok;
    VOKTParasolidNameOwner<char> name;
    VOKTParasolidListOwner<VOKTParasolidLayer> list;
    (void)ok;
#else
#error "CompileFailCases.cpp: name a case"
#endif
}

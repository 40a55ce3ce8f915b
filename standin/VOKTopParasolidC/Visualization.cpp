// A document's visualization data: a handle carrying the document's text.
#include "VOKTopParasolidC.h"

#include "Model.h"

using namespace standin;
using namespace standin::clayer;

long VOKTCParasolidDocumentVisuData_GetVisualizationData(void* document, void** visualization) {
    world::Armed armed =
        world::Enter(call::VOKTCParasolidDocumentVisuData_GetVisualizationData, {world::W(document), world::W(visualization)});
    // A Fail writes nothing: a garbage handle would travel on to the
    // visualization library.
    if (Failing(armed)) return armed.fault.code;
    if (armed.is(FaultKind::Null)) return 0;
    long code = armed.is(FaultKind::Code) ? armed.fault.code : 0;
    world::DocumentRecord* record = world::FindDocument(document);
    if (!record || !visualization) return armed.is(FaultKind::Code) ? code : code::UnknownDocument;
    *visualization = world::NewVisuPayload(record->visualizationText, world::Kind::VisuHandle);
    world::NoteResult(world::W(*visualization));
    return code;
}

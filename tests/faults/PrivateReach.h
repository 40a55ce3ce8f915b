// The private operations that the constructors run, here run on an object
// that holds a handle already, and the document's part list.
#ifndef VOKTP_TESTS_FAULTS_PRIVATEREACH_H
#define VOKTP_TESTS_FAULTS_PRIVATEREACH_H

#include "VOKTParasolid.h"
#include "document/PartTagList.h"

namespace sweep {

void Init(VOKTParasolidLayer& layer);
void Init(VOKTParasolidLayer& layer, int id, char* name, float* colorRGBA, bool current, int entityCount,
          int* entities);
void CopyLayerData(VOKTParasolidLayer& layer, const VOKTParasolidLayer& other);
void Init(VOKTParasolidLayerFilter& filter);
void Init(VOKTParasolidLayerFilter& filter, const char* name, bool current, VOKTParasolidLayerFilterType type,
          int layerCount, VOKTParasolidLayer** layers);
void CopyLayerFilterData(VOKTParasolidLayerFilter& filter, const VOKTParasolidLayerFilter& other);
const PartTagList* ListOf(const VOKTParasolidDocument& document);

}  // namespace sweep

#endif

// The library's private members that tests reach: the Init and Copy
// operations that the layer classes' constructors run only on an object
// without a handle, here run on one that holds a handle already, and the
// document's part list. Link voktp_private_reach.
#ifndef VOKTP_TESTS_SUPPORT_PRIVATEREACH_H
#define VOKTP_TESTS_SUPPORT_PRIVATEREACH_H

#include <vector>

#include "VOKTParasolid.h"
#include "document/PartTagList.h"

void Init(VOKTParasolidLayer& layer);
void Init(VOKTParasolidLayer& layer, int id, char* name, float* colorRGBA, bool current, int entityCount,
          int* entities);
void CopyLayerData(VOKTParasolidLayer& layer, const VOKTParasolidLayer& other);
void Init(VOKTParasolidLayerFilter& filter);
void Init(VOKTParasolidLayerFilter& filter, const char* name, bool current, VOKTParasolidLayerFilterType type,
          int layerCount, VOKTParasolidLayer** layers);
void CopyLayerFilterData(VOKTParasolidLayerFilter& filter, const VOKTParasolidLayerFilter& other);
const PartTagList* ListOf(const VOKTParasolidDocument& document);
// The tags of a part list; none for a missing list or one without tags.
std::vector<int> TagsOf(const PartTagList* list);

#endif

#include "support/PrivateReach.h"

namespace {

// An explicit instantiation may name a private member; the friend that it
// defines hands the member pointer out.
template <class Tag, typename Tag::type Member>
struct Reacher {
    friend typename Tag::type Reach(Tag) { return Member; }
};

#define VOKTP_REACH(TagName, MemberType, MemberPointer) \
    struct TagName {                                    \
        using type = MemberType;                        \
        friend type Reach(TagName);                     \
    };                                                  \
    template struct Reacher<TagName, MemberPointer>

VOKTP_REACH(LayerInit, void (VOKTParasolidLayer::*)(), &VOKTParasolidLayer::Init);
VOKTP_REACH(LayerInitValues, void (VOKTParasolidLayer::*)(int, char*, float* const, bool, int, int*),
            &VOKTParasolidLayer::Init);
VOKTP_REACH(LayerCopy, void (VOKTParasolidLayer::*)(const VOKTParasolidLayer&), &VOKTParasolidLayer::CopyLayerData);
VOKTP_REACH(FilterInit, void (VOKTParasolidLayerFilter::*)(), &VOKTParasolidLayerFilter::Init);
VOKTP_REACH(FilterInitValues,
            void (VOKTParasolidLayerFilter::*)(const char*, bool, VOKTParasolidLayerFilterType, int,
                                               VOKTParasolidLayer**),
            &VOKTParasolidLayerFilter::Init);
VOKTP_REACH(FilterCopy, void (VOKTParasolidLayerFilter::*)(const VOKTParasolidLayerFilter&),
            &VOKTParasolidLayerFilter::CopyLayerFilterData);
VOKTP_REACH(DocumentList, PartTagList* VOKTParasolidDocument::*, &VOKTParasolidDocument::partList);

}  // namespace

void Init(VOKTParasolidLayer& layer) { (layer.*Reach(LayerInit()))(); }

void Init(VOKTParasolidLayer& layer, int id, char* name, float* colorRGBA, bool current, int entityCount,
          int* entities) {
    (layer.*Reach(LayerInitValues()))(id, name, colorRGBA, current, entityCount, entities);
}

void CopyLayerData(VOKTParasolidLayer& layer, const VOKTParasolidLayer& other) { (layer.*Reach(LayerCopy()))(other); }

void Init(VOKTParasolidLayerFilter& filter) { (filter.*Reach(FilterInit()))(); }

void Init(VOKTParasolidLayerFilter& filter, const char* name, bool current, VOKTParasolidLayerFilterType type,
          int layerCount, VOKTParasolidLayer** layers) {
    (filter.*Reach(FilterInitValues()))(name, current, type, layerCount, layers);
}

void CopyLayerFilterData(VOKTParasolidLayerFilter& filter, const VOKTParasolidLayerFilter& other) {
    (filter.*Reach(FilterCopy()))(other);
}

const PartTagList* ListOf(const VOKTParasolidDocument& document) { return document.*Reach(DocumentList()); }

std::vector<int> TagsOf(const PartTagList* list) {
    if (list == nullptr || list->tags == nullptr || list->count <= 0) return {};
    return std::vector<int>(list->tags, list->tags + list->count);
}

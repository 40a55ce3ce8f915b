#include "ScenarioKit.h"

namespace sweep {

std::vector<standin::Call> CallsIn(const Run& run, const std::string& function) {
    std::vector<standin::Call> calls;
    for (const standin::Call& call : run.OpCalls())
        if (call.name == function) calls.push_back(call);
    return calls;
}

bool Called(const Run& run, const std::string& function) { return !CallsIn(run, function).empty(); }

std::uintptr_t Noted(const standin::Call& call, std::size_t received) {
    return call.words.size() > received ? call.words[received] : 0;
}

std::uintptr_t HandedOutBy(const Run& run, const std::string& function, std::size_t received) {
    std::vector<standin::Call> calls = CallsIn(run, function);
    return calls.empty() ? 0 : Noted(calls.front(), received);
}

long Forwarded(const Run& run, const std::string& function, bool answersTrue) {
    return answersTrue && !run.Fails(function) ? ResultSuccess : ResultFailure;
}

long Combined(long host, long copy) {
    VOKTResult result(host);
    result &= VOKTResult(copy);
    return result.GetCode();
}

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

}  // namespace sweep

// Reaches the private Init and Copy operations of the layer classes, which the
// constructors run only on an object without a handle, so that a test can run
// them on an object that holds one. An explicit instantiation may name a
// private member; the friend it defines hands the member pointer out.
#ifndef VOKTP_TESTS_LAYERS_PRIVATEACCESS_H
#define VOKTP_TESTS_LAYERS_PRIVATEACCESS_H

#include "VOKTParasolid.h"

template <class Tag, typename Tag::type Member>
struct PrivateMember {
    friend typename Tag::type Reach(Tag) { return Member; }
};

#define VOKTP_PRIVATE_MEMBER(TagName, MemberType, MemberPointer) \
    struct TagName {                                             \
        using type = MemberType;                                 \
        friend type Reach(TagName);                              \
    };                                                           \
    template struct PrivateMember<TagName, MemberPointer>

VOKTP_PRIVATE_MEMBER(LayerInit, void (VOKTParasolidLayer::*)(), &VOKTParasolidLayer::Init);
VOKTP_PRIVATE_MEMBER(LayerInitValues, void (VOKTParasolidLayer::*)(int, char*, float* const, bool, int, int*),
                     &VOKTParasolidLayer::Init);
VOKTP_PRIVATE_MEMBER(LayerCopyLayerData, void (VOKTParasolidLayer::*)(const VOKTParasolidLayer&),
                     &VOKTParasolidLayer::CopyLayerData);
VOKTP_PRIVATE_MEMBER(FilterInit, void (VOKTParasolidLayerFilter::*)(), &VOKTParasolidLayerFilter::Init);
VOKTP_PRIVATE_MEMBER(FilterInitValues,
                     void (VOKTParasolidLayerFilter::*)(const char*, bool, VOKTParasolidLayerFilterType, int,
                                                        VOKTParasolidLayer**),
                     &VOKTParasolidLayerFilter::Init);
VOKTP_PRIVATE_MEMBER(FilterCopyLayerFilterData, void (VOKTParasolidLayerFilter::*)(const VOKTParasolidLayerFilter&),
                     &VOKTParasolidLayerFilter::CopyLayerFilterData);

#endif

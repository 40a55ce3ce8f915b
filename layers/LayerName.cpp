// The layer's name, handed out as a new array of the caller's in either width.
#include "VOKTParasolid.h"
#include "VOKTopParasolidC.h"
#include "frame/HandOverString.h"

VOKTResult VOKTParasolidLayer::GetLayerName(char*& name) const {
    return voktp::HandOverString(data, name, &VOKTopParasolidC_GetLayerName, &VOKTopParasolidC_ReleaseCharData);
}

VOKTResult VOKTParasolidLayer::GetLayerName(unsigned short*& name) const {
    return voktp::HandOverString(data, name, &VOKTopParasolidC_GetLayerName, &VOKTopParasolidC_ReleaseCharData);
}

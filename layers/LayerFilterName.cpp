// The layer filter's name, handed out as a new array of the caller's in either
// width.
#include "VOKTParasolid.h"
#include "VOKTopParasolidC.h"
#include "frame/HandOverString.h"

VOKTResult VOKTParasolidLayerFilter::GetLayerFilterName(char*& name) const {
    return voktp::HandOverString(data, name, &VOKTopParasolidC_GetLayerFilterName, &VOKTopParasolidC_ReleaseCharData);
}

VOKTResult VOKTParasolidLayerFilter::GetLayerFilterName(unsigned short*& name) const {
    return voktp::HandOverString(data, name, &VOKTopParasolidC_GetLayerFilterName, &VOKTopParasolidC_ReleaseCharData);
}

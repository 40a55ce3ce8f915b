#include "VOKTStandin.h"
#include "VOKTop.h"

void standin::VisuText(const VOKTopVisuData& data, char* text, int size) {
    VOKTBridge_VisuPayloadText(data.GetPayload(), text, size);
}

#include "VOKTParasolid.h"

extern "C" VOKTPARASOLID_API int GRUMVELD_TUXO2_INTERNAL_VOKTParasolid() { return 1; }

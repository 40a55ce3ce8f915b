// Lets VOKTDocument attach its handle without a journaled SetData.
#ifndef VOKTMERIX_QUIETDATA_H
#define VOKTMERIX_QUIETDATA_H

class VOKTObject;

namespace standin_merix {
void SetDataQuietly(VOKTObject& object, void* data);
}

#endif

// The host behaviour of the VOKTMerix classes, as functions of the state they
// read, so that the classes here and the Microsoft-ABI faces (through the
// bridge) run the same code. self is the object as the journal shows it;
// data its native data handle.
#ifndef VOKTMERIX_MEMBERCALLS_H
#define VOKTMERIX_MEMBERCALLS_H

#include "VOKTMerix.h"

namespace standin_merix {

bool ObjectIsValid(const void* self, void* data);
// Journals a SetData; the caller stores the handle.
void NoteSetData(const void* self, void* data);

// Journals the constructor and answers the new host document's handle.
void* BeginDocument(const char* documentType, const void* reserved, const char* nativeDataType);
void EndDocument(void* data);
long DocumentSetFilePath(void* data, const unsigned short* path);
long DocumentSetFilePath(void* data, const char* path);
long DocumentSetType(void* data, const char* type);
long DocumentGetUnit(void* data, VOKTUnit& unit);
long DocumentSetUnit(void* data, const VOKTUnit& unit);
long DocumentGetHeaderInfo(void* data, VOKTDocumentHeaderInfo& info);

void BeginValue(const void* self);
void EndValue(const void* self);
const char* ValueTypeName(const void* self, void* data);

}  // namespace standin_merix

#endif

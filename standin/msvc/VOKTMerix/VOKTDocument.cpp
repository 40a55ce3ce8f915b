#include "Checked.h"
#include "QuietData.h"
#include "VOKTMerix.h"

using standin_face::Checked;

VOKTDocument::VOKTDocument(const char* documentType, const void* reserved, const char* nativeDataType) {
    standin_merix::SetDataQuietly(*this, Checked(VOKTBridge_BeginDocument(documentType, reserved, nativeDataType)));
}

VOKTDocument::~VOKTDocument() { VOKTBridge_EndDocument(GetData()); }

VOKTResult VOKTDocument::SetFilePath(const unsigned short* path) {
    return Checked(VOKTBridge_DocumentSetFilePath16(GetData(), path));
}
VOKTResult VOKTDocument::SetFilePath(const char* path) {
    return Checked(VOKTBridge_DocumentSetFilePath8(GetData(), path));
}
VOKTResult VOKTDocument::SetType(const char* type) { return Checked(VOKTBridge_DocumentSetType(GetData(), type)); }
VOKTResult VOKTDocument::GetUnit(VOKTUnit& unit) const { return Checked(VOKTBridge_DocumentGetUnit(GetData(), unit)); }
VOKTResult VOKTDocument::SetUnit(const VOKTUnit& unit) { return Checked(VOKTBridge_DocumentSetUnit(GetData(), unit)); }
VOKTResult VOKTDocument::GetHeaderInfo(VOKTDocumentHeaderInfo& info) const {
    return Checked(VOKTBridge_DocumentGetHeaderInfo(GetData(), info));
}

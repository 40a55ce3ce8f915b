// The names the document hands to the host, each written once.
#ifndef VOKTP_DOCUMENT_NATIVEDATANAMES_H
#define VOKTP_DOCUMENT_NATIVEDATANAMES_H

namespace voktp {

inline constexpr char kDocumentType[] = "Parasolid";
// The type of the document's native data: given to the base, to the binding,
// and compared with the type the host reports.
inline constexpr char kNativeDataType[] = "ZEMBMILPart";

}  // namespace voktp

#endif

// The bracket around every document operation: the host system stays
// deactivated from the scope's construction to the end of the enclosing block.
//
//   VOKTResult VOKTParasolidDocument::DetachEntities() {
//       if (!IsValid()) return VOKTResult(ResultInvalidObject);  // no scope yet: nothing runs
//       SystemDeactivationScope scope;                            // VOKTZarnSystem_Deactivate
//       VOKTResult result = VOKTCDocument_DetachNativeData(GetData());
//       ...
//       return result;   // VOKTZarnSystem_Reactivate, after locals declared below the scope
//   }                    // a throw from a host call: Reactivate while the exception passes out
//
// Declare it before what is built inside the bracket, so that what is built
// there is destroyed while the host is still deactivated. A scope is opened
// once and closed once; a Deactivate that throws leaves nothing to close.
#ifndef VOKTP_DOCUMENT_SYSTEMDEACTIVATIONSCOPE_H
#define VOKTP_DOCUMENT_SYSTEMDEACTIVATIONSCOPE_H

#include "VOKTMerixC.h"

namespace voktp {

class SystemDeactivationScope {
public:
    // nodiscard: a scope built as a temporary would close at the end of its
    // statement and bracket nothing.
    [[nodiscard]] SystemDeactivationScope() { VOKTZarnSystem_Deactivate(&token_); }
    // noexcept, as destructors are by default: the host's Reactivate is taken
    // not to throw; if it did while another exception passes, the process
    // would end either way.
    ~SystemDeactivationScope() noexcept { VOKTZarnSystem_Reactivate(token_); }

    SystemDeactivationScope(const SystemDeactivationScope&) = delete;
    SystemDeactivationScope& operator=(const SystemDeactivationScope&) = delete;

private:
    void* token_ = nullptr;
};

}  // namespace voktp

#endif

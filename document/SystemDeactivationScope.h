// The bracket around every document operation: the host system stays
// deactivated from the scope's construction until Close, on every normal way
// out, or until the scope's destructor while an exception passes out.
//
//   VOKTResult VOKTParasolidDocument::DetachEntities() {
//       if (!IsValid()) return VOKTResult(ResultInvalidObject);  // no scope yet: nothing runs
//       SystemDeactivationScope scope;                            // VOKTZarnSystem_Deactivate
//       VOKTResult result = VOKTCDocument_DetachNativeData(GetData());
//       ...
//       scope.Close();   // VOKTZarnSystem_Reactivate: a throw from it reaches the caller
//       return result;
//   }                    // a throw from a host call: Reactivate while the exception passes out
//
// Close is an ordinary call, so a Reactivate that throws on the normal path
// reaches the caller; the destructor closes only a scope still open, which on
// the normal path none is. What an operation builds and drops inside the
// bracket goes before Close (in a function or block of its own), while the
// host is still deactivated. What it keeps goes only when Close throws, and
// then after that Reactivate: a constructor holds its record in an owner
// until Close has returned, so that the record is not lost with the unbuilt
// document. A scope is opened once and closed once; a Deactivate that throws
// leaves nothing to close.
#ifndef VOKTP_DOCUMENT_SYSTEMDEACTIVATIONSCOPE_H
#define VOKTP_DOCUMENT_SYSTEMDEACTIVATIONSCOPE_H

#include "VOKTMerixC.h"

namespace voktp {

class SystemDeactivationScope {
public:
    // nodiscard: a scope built as a temporary would close at the end of its
    // statement and bracket nothing.
    [[nodiscard]] SystemDeactivationScope() { VOKTZarnSystem_Deactivate(&token_); }
    // Closed before the call: a Reactivate that throws has been made once.
    void Close() {
        open_ = false;
        VOKTZarnSystem_Reactivate(token_);
    }
    // noexcept, as destructors are by default: the host's Reactivate is taken
    // not to throw while another exception passes (or in the document's
    // destructor); were it to, the process would end either way.
    ~SystemDeactivationScope() noexcept {
        if (open_) VOKTZarnSystem_Reactivate(token_);
    }

    SystemDeactivationScope(const SystemDeactivationScope&) = delete;
    SystemDeactivationScope& operator=(const SystemDeactivationScope&) = delete;

private:
    void* token_ = nullptr;
    bool open_ = true;
};

}  // namespace voktp

#endif

// The stack cookie that code built with /GS checks (SecurityCookie.cpp).
#ifndef VOKTP_MSVC_RUNTIME_SECURITYCOOKIE_H
#define VOKTP_MSVC_RUNTIME_SECURITYCOOKIE_H

namespace voktp_runtime {

// Called by the module's entry point before anything that checks the cookie:
// replaces the default value with one that an attacker cannot know, unless
// the loader has done so already, and sets __security_cookie_complement to
// the complement of the cookie it leaves. Itself checks no cookie.
void InitSecurityCookie();

}  // namespace voktp_runtime

#endif

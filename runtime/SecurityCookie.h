// The stack cookie that code built with /GS checks (SecurityCookie.cpp).
#ifndef VOKTP_MSVC_RUNTIME_SECURITYCOOKIE_H
#define VOKTP_MSVC_RUNTIME_SECURITYCOOKIE_H

// Called by the module's entry point before anything that checks the cookie:
// replaces the default value with one that an attacker cannot know, unless
// the loader has done so already, and sets __security_cookie_complement to
// the complement of the cookie it leaves. Itself checks no cookie. The
// vendor's CRT seeds under this name, which is what a binary analyser looks
// for to tell that a module's cookie is seeded.
extern "C" void __cdecl __security_init_cookie();

#endif

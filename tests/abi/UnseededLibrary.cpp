// A DLL whose loader leaves its cookie alone (UnseededLoadConfig.cpp): its
// entry seeds it. The program that loads it reads it.
#include "UnseededCookie.h"

extern "C" __declspec(dllexport) unsigned long UnseededCookie(unsigned long* complement) {
    *complement = __security_cookie_complement;
    return __security_cookie;
}

// One case with one failing check and nothing else wrong: the program that
// runs it must end with a failure code, or every test program of this build
// would pass whatever its checks found.
#include "Check.h"

VOKTP_CASE(OneCheckFails) {
    volatile int answer = 41;
    VOKTP_CHECK_EQ(answer, 42);
}

// A small check harness for the Microsoft-ABI build, which has no C++
// standard library and so no GoogleTest.
//
//   VOKTP_CASE(LayerNames) {            // registered before main runs
//       VOKTP_CHECK(a == b);            // a failure is reported, the case goes on
//       VOKTP_CHECK_EQ(code, 0L);       // reports both values
//   }
//
// Every case runs on a freshly reset stand-in host and fails, besides its own
// checks, when a host exception escapes it, when anything the host handed out
// is left alive afterwards, when the host saw a wrong release, or when a block
// it allocated on the C runtime's heap is left (HeapCheck.h).
#ifndef VOKTP_TESTS_MSVC_CHECK_H
#define VOKTP_TESTS_MSVC_CHECK_H

namespace check {

struct Case {
    const char* name;
    void (*run)();
    Case* next;
};

// Adds a case to the list main() runs.
struct Register {
    Register(Case& c);
};

// Runs one case with the fixture; answers the number of failures it had.
int Run(const Case& c);
// Runs every registered case whose name contains filter (all for null);
// answers the number of failed cases.
int RunAll(const char* filter);
// The cases registered so far, newest first.
Case* Registered();

// Reports a failure of the running case.
void Fail(const char* file, int line, const char* what);
void Fail(const char* file, int line, const char* what, long actual, long expected);

template <class T>
long AsLong(T value) {
    return (long)value;
}

}  // namespace check

#define VOKTP_CASE(name)                                                    \
    static void name##_run();                                               \
    static check::Case name##_case = {#name, &name##_run, nullptr};         \
    static check::Register name##_register(name##_case);                    \
    static void name##_run()

#define VOKTP_CHECK(condition) \
    ((condition) ? (void)0 : check::Fail(__FILE__, __LINE__, #condition))

#define VOKTP_CHECK_EQ(actual, expected)                                                                      \
    do {                                                                                                      \
        long voktp_actual = check::AsLong(actual);                                                            \
        long voktp_expected = check::AsLong(expected);                                                        \
        if (voktp_actual != voktp_expected)                                                                   \
            check::Fail(__FILE__, __LINE__, #actual " == " #expected, voktp_actual, voktp_expected);          \
    } while (0)

#endif

// A program that ends by an exception nothing handles: "trap" runs into a
// trap of the undefined-behaviour checks (a signed overflow), "throw" throws
// a C++ exception that no catch takes. Either must end it with a code other
// than 0, or a test that traps or throws would pass under wine. Every other
// way out answers 0, so that only those two fail.
extern "C" __declspec(dllimport) int __cdecl strcmp(const char* a, const char* b);

int main(int argc, char** argv) {
    if (argc != 2) return 0;
    if (strcmp(argv[1], "throw") == 0) throw argc;
    volatile int sum = 0x7FFFFFFF;
    sum = sum + (argc - 1);  // argc is 2: overflows
    return 0;
}

#include "Check.h"

// With an argument, only the cases whose names contain it.
int main(int argc, char** argv) { return check::RunAll(argc > 1 ? argv[1] : nullptr) == 0 ? 0 : 1; }

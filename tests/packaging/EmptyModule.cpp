// An empty module, linked as the library is: what the toolchain puts into
// every shared library, against which the library's own state is measured.
int voktp_empty_module() { return 0; }

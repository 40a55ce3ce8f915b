// A runtime double that only forwards: every export of its .def file names
// the release DLL's function of the same name. The module needs one source.

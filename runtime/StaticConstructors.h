// Runs the module's static constructors: the compiler puts a pointer to each
// module-level initializer in a section .CRT$XCU, and StaticConstructors.cpp
// places the table's two bounds around them.
#ifndef VOKTP_MSVC_RUNTIME_STATICCONSTRUCTORS_H
#define VOKTP_MSVC_RUNTIME_STATICCONSTRUCTORS_H

namespace voktp_runtime {

void RunStaticConstructors();

}  // namespace voktp_runtime

#endif

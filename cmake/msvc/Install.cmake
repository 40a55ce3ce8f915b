# Install rules of the Microsoft-ABI build, beside cmake/Install.cmake's (the
# stand-ins install themselves: standin/Standin.cmake). In the component
# kit, with the toolchain file: what a client built with that toolchain links in
# place of the vendor's static CRT, the runtime-support libraries and the
# runtime import libraries in lib/msvc/, as the export set
# VOKTParasolidMsvcRuntimeTargets: VOKTParasolid::msvc_exe_runtime for a
# program, VOKTParasolid::msvc_dll_runtime for a DLL. The import libraries of
# both runtimes go in; a build for the debug runtime installs its libraries
# with a d (voktp_msvc_runtimed.lib) as its Debug configuration, beside a
# release build's. A client built with the Microsoft toolchain needs none of it.
# The DLL's PDB beside it, for symbolizing a crash dump: the DLL names it
# by its file name alone.
install(FILES $<TARGET_PDB_FILE:VOKTParasolid> DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT library)
# A Visual Studio project's way in: the folders and the copy of the DLL
# (msbuild/VOKTParasolid.props).
install(FILES ${PROJECT_SOURCE_DIR}/msbuild/VOKTParasolid.props DESTINATION ${VOKTP_SHARE_DIR} COMPONENT library)
# The debugger's view that the PDB carries, for a client's project: the
# debugger applies a PDB's views to that module's code only.
install(FILES ${PROJECT_SOURCE_DIR}/include/VOKTParasolid.natvis DESTINATION ${CMAKE_INSTALL_BINDIR}
    COMPONENT library)
# What a binary analyser reports of the DLLs, and why.
install(FILES ${PROJECT_SOURCE_DIR}/docs/binary-analysis.md DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT library)
install(TARGETS voktp_msvc_runtime voktp_msvc_dll_runtime voktp_msvc_exe_runtime
    EXPORT VOKTParasolidMsvcRuntimeTargets
    ARCHIVE DESTINATION lib/msvc COMPONENT kit)
install(FILES ${VOKTP_MSVC_IMPORT_LIBRARIES} DESTINATION lib/msvc COMPONENT kit)
install(EXPORT VOKTParasolidMsvcRuntimeTargets
    NAMESPACE VOKTParasolid::
    DESTINATION ${VOKTP_PACKAGE_DIR}
    COMPONENT kit)

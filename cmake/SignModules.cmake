# Run by CPack (CPACK_PRE_BUILD_SCRIPTS, cmake/Package.cmake) once it has
# installed the components into its staging folder, before it packs them:
# signs every module of the component library there (scripts/sign-modules,
# with the certificate the environment names; without one they stay
# unsigned, and it says so).
file(GLOB_RECURSE _voktp_modules
    ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/library/*.dll
    ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/library/*.exe)
if(_voktp_modules)
    list(SORT _voktp_modules)
    execute_process(COMMAND ${CPACK_VOKTP_SIGN_MODULES} ${_voktp_modules} RESULT_VARIABLE _voktp_rc)
    if(NOT _voktp_rc EQUAL 0)
        message(FATAL_ERROR "signing the library's modules failed")
    endif()
endif()

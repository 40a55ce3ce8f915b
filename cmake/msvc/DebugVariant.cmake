# The debug variant beside a release build's library: this source tree built
# again for the debug runtime, as a build of its own inside this one (the
# library, its runtime support and the host DLLs it links; no tests), whose
# component library installs with this build's. One prefix, and one library
# archive, then hold both variants, and the package gives each configuration
# of a client its own (VOKTParasolidTargets-debug.cmake, -release.cmake).
#
# VOKTP_MSVC_DEBUG_VARIANT_DIR: the sub-build's folder; its bin/ and lib/
# hold VOKTParasolidd.dll and VOKTParasolidd.lib.
include(ExternalProject)

set(VOKTP_MSVC_DEBUG_VARIANT_DIR ${PROJECT_BINARY_DIR}/debug-variant)
ExternalProject_Add(voktp_msvc_debug_variant
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${VOKTP_MSVC_DEBUG_VARIANT_DIR}
    CMAKE_ARGS
        -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}
        -DCMAKE_BUILD_TYPE=Debug
        -DCMAKE_MSVC_RUNTIME_LIBRARY=MultiThreadedDebugDLL
        -DVOKTP_BUILD_TESTS=OFF
        -DVOKTP_BUILD_PACKAGE_TESTS=OFF
        -DVOKTP_BUILD_EXAMPLES=OFF
        -DVOKTP_INSTALL=ON
        -DVOKTP_BUILD_NUMBER=${VOKTP_BUILD_NUMBER}
    # The sources change without this build knowing: let the sub-build decide.
    BUILD_ALWAYS ON
    INSTALL_COMMAND ""
    USES_TERMINAL_BUILD ON)

if(VOKTP_INSTALL)
    # Its install rules run as the Debug configuration's, whatever this
    # build's: they install the package's Debug target files. Only its
    # components library (the variant) and kit (its runtime support), also
    # for an install of every component: its stand-ins are this build's.
    foreach(_component library kit)
        install(CODE "
            set(_voktp_config \"\${CMAKE_INSTALL_CONFIG_NAME}\")
            set(_voktp_component \"\${CMAKE_INSTALL_COMPONENT}\")
            set(CMAKE_INSTALL_CONFIG_NAME Debug)
            set(CMAKE_INSTALL_COMPONENT ${_component})
            include(\"${VOKTP_MSVC_DEBUG_VARIANT_DIR}/cmake_install.cmake\")
            set(CMAKE_INSTALL_CONFIG_NAME \"\${_voktp_config}\")
            set(CMAKE_INSTALL_COMPONENT \"\${_voktp_component}\")"
            COMPONENT ${_component})
    endforeach()
endif()

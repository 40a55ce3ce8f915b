# The release's signing (scripts/sign-modules, run by CPack on the staged
# library: cmake/SignModules.cmake) with a throwaway CA: openssl makes the CA
# and a code-signing certificate under it, packed with its key as PKCS#12
# under a password; the archives are packed with both named by the
# environment alone. Every module of the library archive must then verify
# against that CA (osslsigncode verify: SHA-256 digest, a PE checksum that
# matches), a copy with one byte changed must not, a module of the stand-in
# archive (never signed) must not either, and the password must appear in no
# output. With a wrong password packing fails, saying so; without a
# certificate a module is left as it was, and that is said too.
#
#   cmake -DBUILD_DIR=<build> -DWORK_DIR=<dir> -DBUILD_TYPE=<config> -DVERSION=<x.y.z>
#         -DPACKAGE_TARGET=<win32|msvc> -DOPENSSL=<openssl> -DOSSLSIGNCODE=<osslsigncode>
#         -DSIGN_MODULES=<scripts/sign-modules> -P SigningCheck.cmake
cmake_minimum_required(VERSION 3.20)

set(SCRIPT SigningCheck)
include(${CMAKE_CURRENT_LIST_DIR}/../support/ScriptKit.cmake)
require(BUILD_DIR WORK_DIR BUILD_TYPE VERSION PACKAGE_TARGET OPENSSL OSSLSIGNCODE SIGN_MODULES)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/ca)
set(ca ${WORK_DIR}/ca)
string(RANDOM LENGTH 24 password)
set(ENV{VOKTP_SIGN_PASSWORD} "${password}")
file(WRITE ${ca}/signer.cnf "basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature\nextendedKeyUsage=codeSigning\n")
foreach(command
        "req|-x509|-newkey|rsa:2048|-nodes|-keyout|${ca}/ca.key|-out|${ca}/ca.crt|-days|2|-subj|/CN=VOKTParasolid throwaway CA|-addext|basicConstraints=critical,CA:TRUE|-addext|keyUsage=critical,keyCertSign,cRLSign"
        "req|-newkey|rsa:2048|-nodes|-keyout|${ca}/signer.key|-out|${ca}/signer.csr|-subj|/CN=VOKTParasolid throwaway signer"
        "x509|-req|-in|${ca}/signer.csr|-CA|${ca}/ca.crt|-CAkey|${ca}/ca.key|-CAcreateserial|-days|2|-extfile|${ca}/signer.cnf|-out|${ca}/signer.crt"
        "pkcs12|-export|-inkey|${ca}/signer.key|-in|${ca}/signer.crt|-certfile|${ca}/ca.crt|-passout|env:VOKTP_SIGN_PASSWORD|-out|${ca}/signer.p12")
    string(REPLACE "|" ";" command "${command}")
    run(ignored ${OPENSSL} ${command})
endforeach()

set(ENV{VOKTP_SIGN_PKCS12} ${ca}/signer.p12)
get_filename_component(cmake_dir ${CMAKE_COMMAND} DIRECTORY)
execute_process(COMMAND ${cmake_dir}/cpack -G ZIP -C ${BUILD_TYPE} --config ${BUILD_DIR}/CPackConfig.cmake
        -B ${WORK_DIR}/packages
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
unset(ENV{VOKTP_SIGN_PKCS12})
unset(ENV{VOKTP_SIGN_PASSWORD})
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${SCRIPT}: packing with the certificate failed:\n${out}${err}")
endif()
string(FIND "${out}${err}" "${password}" at)
if(NOT at EQUAL -1)
    fail("the certificate's password is in CPack's output")
endif()

set(library_zip ${WORK_DIR}/packages/VOKTParasolid-${VERSION}-${PACKAGE_TARGET}.zip)
set(standin_zip ${WORK_DIR}/packages/VOKTParasolid-${VERSION}-${PACKAGE_TARGET}-standin.zip)
foreach(part library standin)
    file(MAKE_DIRECTORY ${WORK_DIR}/${part})
    execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${${part}_zip} WORKING_DIRECTORY ${WORK_DIR}/${part}
        RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${SCRIPT}: unpacking ${${part}_zip} failed")
    endif()
    file(GLOB_RECURSE modules_${part} ${WORK_DIR}/${part}/*.dll ${WORK_DIR}/${part}/*.exe)
    list(SORT modules_${part})
endforeach()
if(NOT modules_library)
    message(FATAL_ERROR "${SCRIPT}: no module in ${library_zip}")
endif()

# osslsigncode's verdict on a module: sets <out> to its whole report and
# <out>_ok to whether the signature verified.
function(verify out module)
    execute_process(COMMAND ${OSSLSIGNCODE} verify -CAfile ${ca}/ca.crt -in ${module}
        OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE rc)
    set(${out} "${report}" PARENT_SCOPE)
    if(rc EQUAL 0 AND report MATCHES "Signature verification: ok")
        set(${out}_ok TRUE PARENT_SCOPE)
    else()
        set(${out}_ok FALSE PARENT_SCOPE)
    endif()
endfunction()

foreach(module IN LISTS modules_library)
    get_filename_component(name ${module} NAME)
    verify(report ${module})
    if(NOT report_ok)
        fail("${name}: does not verify against the CA:\n${report}")
        continue()
    endif()
    if(NOT report MATCHES "Message digest algorithm +: SHA256")
        fail("${name}: not signed with a SHA-256 digest")
    endif()
    # A checksum that matches is shown alone; one that does not, beside the
    # calculated one, with a warning.
    if(report MATCHES "invalid PE checksum")
        fail("${name}: its PE checksum does not match its bytes")
    elseif(NOT report MATCHES "PE checksum +: ([0-9A-F]+)\n" OR CMAKE_MATCH_1 MATCHES "^0+$")
        fail("${name}: no PE checksum")
    endif()
    message(STATUS "${SCRIPT}: ${name}: signed, verifies against the CA")
endforeach()

# One byte changed, far from the signature at the end: a non-zero byte of the
# first module's middle becomes zero.
list(GET modules_library 0 module)
get_filename_component(name ${module} NAME)
set(changed ${WORK_DIR}/changed-${name})
file(COPY_FILE ${module} ${changed})
file(SIZE ${module} size)
math(EXPR offset "${size} / 2")
file(READ ${module} byte OFFSET ${offset} LIMIT 1 HEX)
while(byte STREQUAL "00")
    math(EXPR offset "${offset} + 1")
    file(READ ${module} byte OFFSET ${offset} LIMIT 1 HEX)
endwhile()
run(ignored dd if=/dev/zero of=${changed} bs=1 count=1 seek=${offset} conv=notrunc)
file(READ ${changed} changed_byte OFFSET ${offset} LIMIT 1 HEX)
if(NOT changed_byte STREQUAL "00")
    message(FATAL_ERROR "${SCRIPT}: could not change the byte at ${offset} of the copy")
endif()
verify(report ${changed})
if(report_ok)
    fail("${name} with the byte at ${offset} changed still verifies")
else()
    message(STATUS "${SCRIPT}: ${name} with the byte at ${offset} changed fails verification, as it must")
endif()

# The stand-ins are the host's, not the library's: they stay unsigned.
if(modules_standin)
    list(GET modules_standin 0 module)
    get_filename_component(name ${module} NAME)
    verify(report ${module})
    if(report_ok)
        fail("${name} of the stand-in archive verifies: it was signed")
    endif()
endif()
# A wrong password: packing stops, and says why.
set(ENV{VOKTP_SIGN_PKCS12} ${ca}/signer.p12)
set(ENV{VOKTP_SIGN_PASSWORD} "not-${password}")
execute_process(COMMAND ${cmake_dir}/cpack -G ZIP -C ${BUILD_TYPE} --config ${BUILD_DIR}/CPackConfig.cmake
        -B ${WORK_DIR}/packages-wrong-password
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
unset(ENV{VOKTP_SIGN_PKCS12})
unset(ENV{VOKTP_SIGN_PASSWORD})
if(rc EQUAL 0)
    fail("packing with a wrong password succeeded")
elseif(NOT "${out}${err}" MATCHES "sign-modules: signing [^\n]*VOKTParasolid\.dll failed")
    fail("packing with a wrong password failed without saying that signing did:\n${out}${err}")
endif()
string(FIND "${out}${err}" "${password}" at)
if(NOT at EQUAL -1)
    fail("the certificate's password is in CPack's output")
endif()

# No certificate: the module stays as it was, and the script says so.
set(unsigned ${WORK_DIR}/unsigned.dll)
file(COPY_FILE ${changed} ${unsigned})
file(SHA256 ${unsigned} before)
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=VOKTP_SIGN_PKCS12 ${SIGN_MODULES} ${unsigned}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
file(SHA256 ${unsigned} after)
if(NOT rc EQUAL 0 OR NOT before STREQUAL after OR NOT "${out}${err}" MATCHES "VOKTP_SIGN_PKCS12 is not set: 1 modules left unsigned")
    fail("without a certificate: exit ${rc}, the module changed: ${before} ${after}; said: ${out}${err}")
endif()
finish("SigningCheck" "problems with the signatures")

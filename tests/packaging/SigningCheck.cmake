# The release's signing (scripts/sign-modules, run by CPack on the staged
# library: cmake/SignModules.cmake) with a throwaway CA and a time-stamp
# authority of the test's own: openssl makes the CA and a code-signing
# certificate under it, packed with its key as PKCS#12 under a password, and
# a time-stamp certificate; time-stamp-authority serves that one on the
# loopback address while CPack packs, with the certificate and the server
# named by the environment alone, as scripts/release names them. Every
# module of the library archive must then verify against that CA (SHA-256
# digest, a PE checksum that matches), carry a stamp that verifies against
# that authority (and not against another), still verify when the
# certificate has expired, and claim as its signing time the certificate's
# start, not the commit's earlier time; a copy with one byte changed must not
# verify, nor a module of the stand-in archive (never signed); the password
# must appear in no output. Signed without a server, a module says so and
# carries no stamp (and fails once the certificate has expired), and two
# signings of it give the same bytes. A wrong password, a commit time after
# the certificate's end and a server that refuses each stop the signing,
# saying why; without a certificate a module is left as it was, and that is
# said too.
#
#   cmake -DBUILD_DIR=<build> -DWORK_DIR=<dir> -DBUILD_TYPE=<config> -DVERSION=<x.y.z>
#         -DPACKAGE_TARGET=<win32|msvc> -DOPENSSL=<openssl> -DOSSLSIGNCODE=<osslsigncode>
#         -DSIGN_MODULES=<scripts/sign-modules> -DPYTHON=<python3>
#         -DAUTHORITY=<time-stamp-authority> -P SigningCheck.cmake
cmake_minimum_required(VERSION 3.20)

set(SCRIPT SigningCheck)
include(${CMAKE_CURRENT_LIST_DIR}/../support/ScriptKit.cmake)
require(BUILD_DIR WORK_DIR BUILD_TYPE VERSION PACKAGE_TARGET OPENSSL OSSLSIGNCODE SIGN_MODULES PYTHON AUTHORITY)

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
        "pkcs12|-export|-inkey|${ca}/signer.key|-in|${ca}/signer.crt|-certfile|${ca}/ca.crt|-passout|env:VOKTP_SIGN_PASSWORD|-out|${ca}/signer.p12"
        "req|-x509|-newkey|rsa:2048|-nodes|-keyout|${ca}/tsa.key|-out|${ca}/tsa.crt|-days|2|-subj|/CN=VOKTParasolid throwaway time-stamp authority|-addext|basicConstraints=critical,CA:FALSE|-addext|keyUsage=critical,digitalSignature|-addext|extendedKeyUsage=critical,timeStamping")
    string(REPLACE "|" ";" command "${command}")
    run(ignored ${OPENSSL} ${command})
endforeach()
run(dates ${OPENSSL} x509 -noout -startdate -enddate -in ${ca}/signer.crt)
if(NOT dates MATCHES "notBefore=([^\n]+)\nnotAfter=([^\n]+)")
    message(FATAL_ERROR "${SCRIPT}: no dates in the signer's certificate: ${dates}")
endif()
# As osslsigncode shows times: "Dec 31 18:20:13 2026 GMT".
set(certificate_start "${CMAKE_MATCH_1}")
string(TIMESTAMP now "%s" UTC)
# Past the certificate's two days: a client checking then.
math(EXPR expired "${now} + 5 * 86400")
file(WRITE ${ca}/tsa.cnf "[ tsa ]
default_tsa = authority
[ authority ]
serial = ${ca}/tsa.serial
signer_cert = ${ca}/tsa.crt
signer_key = ${ca}/tsa.key
signer_digest = sha256
default_policy = 1.3.6.1.4.1.99999.1
digests = sha256, sha384, sha512
accuracy = secs:1
ess_cert_id_alg = sha256
")
file(WRITE ${ca}/tsa.serial "01\n")
set(authority ${PYTHON} ${AUTHORITY} --openssl ${OPENSSL} ${ca}/tsa.cnf)

# The commit's time (what scripts/release sets) lies before the certificate's start.
set(ENV{SOURCE_DATE_EPOCH} 315532800)
set(ENV{VOKTP_SIGN_PKCS12} ${ca}/signer.p12)
get_filename_component(cmake_dir ${CMAKE_COMMAND} DIRECTORY)
execute_process(COMMAND ${authority} ${cmake_dir}/cpack -G ZIP -C ${BUILD_TYPE} --config ${BUILD_DIR}/CPackConfig.cmake
        -B ${WORK_DIR}/packages
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
unset(ENV{VOKTP_SIGN_PKCS12})
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${SCRIPT}: packing with the certificate and the time-stamp server failed:\n${out}${err}")
endif()
string(FIND "${out}${err}" "${password}" at)
if(NOT at EQUAL -1)
    fail("the certificate's password is in CPack's output")
endif()
if(NOT err MATCHES "time-stamp-authority: ([0-9]+) stamps handed out")
    message(FATAL_ERROR "${SCRIPT}: the time-stamp authority did not report:\n${err}")
endif()
set(stamps ${CMAKE_MATCH_1})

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
list(LENGTH modules_library n)
if(NOT stamps EQUAL n)
    fail("the time-stamp authority handed out ${stamps} stamps for the ${n} modules of the library archive")
endif()

# osslsigncode's verdict on a module, with the throwaway CA and the
# authority (ARGN: more options): sets <out> to its whole report, <out>_ok
# to whether the signature verified and <out>_stamp to whether it carries a
# time stamp (TRUE), one that does not verify (FAILED) or none (FALSE).
function(verify out module)
    execute_process(COMMAND ${OSSLSIGNCODE} verify -CAfile ${ca}/ca.crt -TSA-CAfile ${ca}/tsa.crt ${ARGN} -in ${module}
        OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE rc)
    set(${out} "${report}" PARENT_SCOPE)
    if(rc EQUAL 0 AND report MATCHES "\nSignature verification: ok")
        set(${out}_ok TRUE PARENT_SCOPE)
    else()
        set(${out}_ok FALSE PARENT_SCOPE)
    endif()
    if(report MATCHES "Timestamp Server Signature verification: ok")
        set(${out}_stamp TRUE PARENT_SCOPE)
    elseif(report MATCHES "Timestamp Server Signature verification: failed")
        set(${out}_stamp FAILED PARENT_SCOPE)
    else()
        set(${out}_stamp FALSE PARENT_SCOPE)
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
    if(NOT report_stamp STREQUAL "TRUE")
        fail("${name}: no time stamp that verifies against the authority (${report_stamp})")
    endif()
    if(NOT report MATCHES "Signing time: ([^\n]+)\n" OR NOT CMAKE_MATCH_1 STREQUAL certificate_start)
        fail("${name}: the signing time is ${CMAKE_MATCH_1}, not the certificate's start ${certificate_start}")
    endif()
    verify(later ${module} -time ${expired})
    if(NOT later_ok)
        fail("${name}: stamped, but does not verify once the certificate has expired:\n${later}")
    endif()
    message(STATUS "${SCRIPT}: ${name}: signed and time-stamped, verifies against the CA and the authority, also after the certificate's end")
endforeach()

# The stamp is that authority's: against another one (the CA) it fails.
list(GET modules_library 0 module)
get_filename_component(name ${module} NAME)
execute_process(COMMAND ${OSSLSIGNCODE} verify -CAfile ${ca}/ca.crt -TSA-CAfile ${ca}/ca.crt -in ${module}
    OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT report MATCHES "Timestamp Server Signature verification: failed")
    fail("${name}: its time stamp verifies against the CA, which did not make it:\n${report}")
endif()

# One byte changed, far from the signature at the end: a non-zero byte of the
# first module's middle becomes zero.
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

# The script alone, on copies of an unsigned module: the first library
# module with its signature removed. sign() runs a command without a
# server unless it starts one; sets <out> to what it said and <out>_rc to
# its exit code.
list(GET modules_library 0 module)
get_filename_component(name ${module} NAME)
set(original ${WORK_DIR}/unsigned-${name})
run(ignored ${OSSLSIGNCODE} remove-signature -in ${module} -out ${original})
function(sign out)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=VOKTP_SIGN_TIMESTAMP_URL ${ARGN}
        OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE rc)
    set(${out} "${said}" PARENT_SCOPE)
    set(${out}_rc ${rc} PARENT_SCOPE)
endfunction()
set(signer VOKTP_SIGN_PKCS12=${ca}/signer.p12)

# Without a server: signed, said to be unstamped, no stamp; valid while the
# certificate is, not after; two signings give the same bytes.
foreach(copy unstamped unstamped-again)
    file(COPY_FILE ${original} ${WORK_DIR}/${copy}.dll)
    sign(said_${copy} ${signer} SOURCE_DATE_EPOCH=315532800 ${SIGN_MODULES} ${WORK_DIR}/${copy}.dll)
endforeach()
if(NOT said_unstamped_rc EQUAL 0 OR NOT said_unstamped MATCHES "VOKTP_SIGN_TIMESTAMP_URL is not set: the signatures are not time-stamped"
        OR NOT said_unstamped MATCHES "signed, not time-stamped")
    fail("signed without a server: exit ${said_unstamped_rc}, without saying that it is not stamped: ${said_unstamped}")
endif()
verify(report ${WORK_DIR}/unstamped.dll)
if(NOT report_ok OR NOT report_stamp STREQUAL "FALSE" OR NOT report MATCHES "Timestamp is not available")
    fail("signed without a server: verifies ${report_ok}, stamp ${report_stamp}:\n${report}")
endif()
verify(report ${WORK_DIR}/unstamped.dll -time ${expired})
if(report_ok OR NOT report MATCHES "certificate has expired")
    fail("signed without a server: still verifies after the certificate's end:\n${report}")
endif()
file(SHA256 ${WORK_DIR}/unstamped.dll first)
file(SHA256 ${WORK_DIR}/unstamped-again.dll second)
if(NOT first STREQUAL second)
    fail("two signings of one module with one certificate and one SOURCE_DATE_EPOCH differ")
endif()

# Refusals: the module stays as it was, and the script says why. The wrong
# password, like the right one, goes through the environment alone.
# case | password | command, ^-separated | what it must say
set(refusals
    "wrong password|not-${password}|${signer}^${SIGN_MODULES}|cannot open the certificate VOKTP_SIGN_PKCS12 names \\(wrong password\\?\\)"
    "commit after the certificate's end|${password}|${signer}^SOURCE_DATE_EPOCH=${expired}^${SIGN_MODULES}|SOURCE_DATE_EPOCH \\([^)]+\\) is after the certificate's end"
    "server that refuses|${password}|${signer}^${PYTHON}^${AUTHORITY}^--refuse^--openssl^${OPENSSL}^${ca}/tsa.cnf^${SIGN_MODULES}|signing [^\n]* failed \\(or its time stamp from http://127\\.0\\.0\\.1:[0-9]+/ did\\)"
    "no certificate|${password}|--unset=VOKTP_SIGN_PKCS12^${SIGN_MODULES}|VOKTP_SIGN_PKCS12 is not set: 1 modules left unsigned")
file(SHA256 ${original} before)
foreach(refusal IN LISTS refusals)
    string(REPLACE "|" ";" fields "${refusal}")
    list(GET fields 0 case)
    list(GET fields 1 refusal_password)
    list(GET fields 2 command)
    list(GET fields 3 expected)
    string(REPLACE "^" ";" command "${command}")
    set(copy ${WORK_DIR}/refused.dll)
    file(COPY_FILE ${original} ${copy})
    set(ENV{VOKTP_SIGN_PASSWORD} "${refusal_password}")
    sign(said ${command} ${copy})
    set(ENV{VOKTP_SIGN_PASSWORD} "${password}")
    file(SHA256 ${copy} after)
    set(refused_rc 1)
    if(case STREQUAL "no certificate")
        set(refused_rc 0)
    endif()
    if(NOT said_rc EQUAL refused_rc OR NOT before STREQUAL after OR NOT said MATCHES "${expected}")
        fail("${case}: exit ${said_rc}, the module changed: ${before} ${after}; said: ${said}")
    endif()
    string(FIND "${said}" "${password}" at)
    if(NOT at EQUAL -1)
        fail("${case}: the certificate's password is in the output")
    endif()
endforeach()

# A failure while CPack packs (here the server's) stops the packing, saying so.
set(ENV{VOKTP_SIGN_PKCS12} ${ca}/signer.p12)
execute_process(COMMAND ${PYTHON} ${AUTHORITY} --refuse --openssl ${OPENSSL} ${ca}/tsa.cnf ${cmake_dir}/cpack -G ZIP -C ${BUILD_TYPE}
        --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR}/packages-refused
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
unset(ENV{VOKTP_SIGN_PKCS12})
if(rc EQUAL 0)
    fail("packing succeeded though the time-stamp server refused")
elseif(NOT "${out}${err}" MATCHES "sign-modules: signing [^\n]*VOKTParasolidd?\\.dll failed \\(or its time stamp")
    fail("packing failed without saying that signing did:\n${out}${err}")
endif()
file(GLOB refused_archives ${WORK_DIR}/packages-refused/*.zip)
foreach(archive IN LISTS refused_archives)
    if(archive MATCHES "VOKTParasolid-${VERSION}-${PACKAGE_TARGET}\\.zip$")
        fail("packing with a refusing server left a library archive: ${archive}")
    endif()
endforeach()
unset(ENV{VOKTP_SIGN_PASSWORD})
unset(ENV{SOURCE_DATE_EPOCH})
finish("SigningCheck" "problems with the signatures")

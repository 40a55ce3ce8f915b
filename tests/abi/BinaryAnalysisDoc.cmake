# The shipped account of the binary check (docs/binary-analysis.md) and the
# check (BinaryCheck.cmake) name the same rules: each rule in the check's
# all_rules has a section of its own (a title "### `rule`"), and every rule
# that the account names, in such a title or in its text ("the rule `gs`",
# "the rules `gs` and `cfg`"), is one of the check's.
#
#   cmake -DDOC=<binary-analysis.md> -DCHECK=<BinaryCheck.cmake> -P BinaryAnalysisDoc.cmake
cmake_minimum_required(VERSION 3.20)

set(SCRIPT BinaryAnalysisDoc)
include(${CMAKE_CURRENT_LIST_DIR}/../support/ScriptKit.cmake)
require(DOC CHECK)

# all_rules as the check sets it, and as it appends to it.
file(READ ${CHECK} check)
if(NOT check MATCHES "\nset\\(all_rules([^)]*)\\)")
    message(FATAL_ERROR "${SCRIPT}: ${CHECK} sets no all_rules")
endif()
separate_arguments(rules UNIX_COMMAND "${CMAKE_MATCH_1}")
string(REGEX MATCHALL "\nlist\\(APPEND all_rules[^)]*\\)" appended "${check}")
foreach(more IN LISTS appended)
    string(REGEX REPLACE "^\nlist\\(APPEND all_rules([^)]*)\\)$" "\\1" more "${more}")
    separate_arguments(more UNIX_COMMAND "${more}")
    list(APPEND rules ${more})
endforeach()

file(READ ${DOC} doc)
string(REPLACE ";" "," doc "${doc}")
get_filename_component(doc_name ${DOC} NAME)
string(REGEX MATCHALL "\n### `[^`]+`" sections "${doc}")
list(TRANSFORM sections REPLACE "^\n### `([^`]+)`$" "\\1")
# The rules named in the text: "rule `a`", "rules `a` and `b`", "rules `a`, `b` or `c`".
string(REGEX MATCHALL "rules? `[^`]+`((,| and| or) `[^`]+`)*" mentions "${doc}")
set(named ${sections})
foreach(mention IN LISTS mentions)
    string(REGEX MATCHALL "`[^`]+`" names "${mention}")
    list(TRANSFORM names REPLACE "`" "")
    list(APPEND named ${names})
endforeach()
list(REMOVE_DUPLICATES named)

foreach(rule IN LISTS rules)
    if(NOT rule IN_LIST sections)
        fail("${doc_name} has no section for the rule ${rule}")
    endif()
endforeach()
foreach(rule IN LISTS named)
    if(NOT rule IN_LIST rules)
        fail("${doc_name} names the rule ${rule}, which the check does not have")
    endif()
endforeach()

finish(${doc_name} "differences from the binary check's rules")
list(LENGTH rules count)
message(STATUS "${doc_name}: a section for each of the check's ${count} rules, and no other rule named")

# SPDX-License-Identifier: MIT
# Makes the Debian changelog of the package from the project's CHANGELOG.md:
#   cmake -DSOURCE=CHANGELOG.md -DOUTPUT=changelog -DPACKAGE=tintwell
#         -DMAINTAINER="Name <address>" -P debian_changelog.cmake
# Each "## VERSION (YYYY-MM-DD)" heading starts an entry; its "- " items become
# "  * " items and their continuation lines stay under them. The entry's date is
# its heading's, so the file is the same on every build.
file(STRINGS "${SOURCE}" lines)
set(out "")
set(entry "")

function(close_entry)
  if(entry)
    string(APPEND out "\n -- ${MAINTAINER}  ${entry_date}\n")
    set(out "${out}" PARENT_SCOPE)
  endif()
endfunction()

foreach(line IN LISTS lines)
  if(line MATCHES "^## ([0-9][0-9.]*) \\(([0-9]+-[0-9]+-[0-9]+)\\)$")
    close_entry()
    set(entry ${CMAKE_MATCH_1})
    execute_process(COMMAND date -u -R -d "${CMAKE_MATCH_2}" OUTPUT_VARIABLE entry_date
      OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "${SOURCE}: no date in '${line}'")
    endif()
    if(out)
      string(APPEND out "\n")
    endif()
    string(APPEND out "${PACKAGE} (${entry}) unstable; urgency=medium\n\n")
  elseif(entry AND line MATCHES "^- (.*)$")
    string(APPEND out "  * ${CMAKE_MATCH_1}\n")
  elseif(entry AND line MATCHES "^  (.+)$")
    string(APPEND out "    ${CMAKE_MATCH_1}\n")
  elseif(entry AND NOT line STREQUAL "")
    message(FATAL_ERROR "${SOURCE}: neither an item nor its continuation: '${line}'")
  endif()
endforeach()
close_entry()
if(NOT out)
  message(FATAL_ERROR "${SOURCE}: no entry")
endif()
file(WRITE "${OUTPUT}" "${out}")

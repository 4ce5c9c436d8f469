# SPDX-License-Identifier: MIT
# Makes the Debian changelog of the package from the project's CHANGELOG.md:
#   cmake -DSOURCE=CHANGELOG.md -DOUTPUT=changelog -DPACKAGE=tintwell
#         -DMAINTAINER="Name <address>" -P debian_changelog.cmake
# Each "## VERSION (YYYY-MM-DD)" heading starts an entry; its "- " items become
# "  * " items, their words filled again into lines of 80 columns at most, as a
# Debian changelog wants them. The entry's date is its heading's, so the file is the
# same on every build.
file(STRINGS "${SOURCE}" lines)
set(out "")
set(entry "")

set(item "")
set(width 80)

# Writes the item gathered so far, its words filled into lines of `width` columns.
function(close_item)
  if(item STREQUAL "")
    return()
  endif()
  # A semicolon of the text would split CMake's list of words: kept aside.
  string(REPLACE ";" "<semicolon>" words "${item}")
  string(REGEX REPLACE " +" ";" words "${words}")
  set(filled "  *")
  set(column 3)
  foreach(word IN LISTS words)
    string(REPLACE "<semicolon>" "." shown "${word}")
    string(LENGTH "${shown}" length)
    math(EXPR after "${column} + 1 + ${length}")
    if(after GREATER width AND column GREATER 4)
      string(APPEND filled "\n   ")
      set(column 3)
      math(EXPR after "${column} + 1 + ${length}")
    endif()
    string(APPEND filled " ${word}")
    set(column ${after})
  endforeach()
  string(REPLACE "<semicolon>" ";" filled "${filled}")
  string(REPLACE "\\;" ";" filled "${filled}")
  string(APPEND out "${filled}\n")
  set(out "${out}" PARENT_SCOPE)
  set(item "" PARENT_SCOPE)
endfunction()

function(close_entry)
  close_item()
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
    close_item()
    set(item "${CMAKE_MATCH_1}")
  elseif(entry AND item AND line MATCHES "^  (.+)$")
    string(APPEND item " ${CMAKE_MATCH_1}")
  elseif(entry AND NOT line STREQUAL "")
    message(FATAL_ERROR "${SOURCE}: neither an item nor its continuation: '${line}'")
  endif()
endforeach()
close_entry()
if(NOT out)
  message(FATAL_ERROR "${SOURCE}: no entry")
endif()
file(WRITE "${OUTPUT}" "${out}")

# SPDX-License-Identifier: MIT
# Makes the package's copyright file, in the machine-readable format, from the
# project's LICENSE:
#   cmake -DSOURCE=LICENSE -DUNICODE_LICENCE=unicode_data_licence.txt -DOUTPUT=copyright
#     -DPACKAGE=tintwell -P debian_copyright.cmake
# The licence's copyright line gives the Copyright field; its text from the first
# paragraph after that line is the licence's, each line indented by one space and
# each empty line written as " .". The code page 437 table is made from the Unicode
# Character Database, whose licence asks for its notice beside the copies: its own
# paragraph comes before the project's licence.
file(READ "${SOURCE}" licence)
if(NOT licence MATCHES "Copyright \\([cC]\\) ([^\n]+)\n\n(.*)$")
  message(FATAL_ERROR "${SOURCE}: no copyright line followed by the licence's text")
endif()
set(holder "${CMAKE_MATCH_1}")
string(STRIP "${CMAKE_MATCH_2}" text)
string(REGEX REPLACE "\n\n" "\n.\n" text "${text}")
string(REGEX REPLACE "\n" "\n " text "${text}")
file(READ "${UNICODE_LICENCE}" unicode)
string(STRIP "${unicode}" unicode)
string(REGEX REPLACE "\n\n" "\n.\n" unicode "${unicode}")
string(REGEX REPLACE "\n" "\n " unicode "${unicode}")
file(WRITE "${OUTPUT}" "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${PACKAGE}

Files: *
Copyright: ${holder}
License: MIT

Files: src/convert/cp437_encoding_table.h
Copyright: 1991-2021 Unicode, Inc.
License: Unicode-DFS-2016
 ${unicode}

License: MIT
 ${text}
")

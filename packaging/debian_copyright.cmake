# SPDX-License-Identifier: MIT
# Makes the package's copyright file, in the machine-readable format, from the
# project's LICENSE:
#   cmake -DSOURCE=LICENSE -DOUTPUT=copyright -DPACKAGE=tintwell -P debian_copyright.cmake
# The licence's copyright line gives the Copyright field; its text from the first
# paragraph after that line is the licence's, each line indented by one space and
# each empty line written as " .".
file(READ "${SOURCE}" licence)
if(NOT licence MATCHES "Copyright \\([cC]\\) ([^\n]+)\n\n(.*)$")
  message(FATAL_ERROR "${SOURCE}: no copyright line followed by the licence's text")
endif()
set(holder "${CMAKE_MATCH_1}")
string(STRIP "${CMAKE_MATCH_2}" text)
string(REGEX REPLACE "\n\n" "\n.\n" text "${text}")
string(REGEX REPLACE "\n" "\n " text "${text}")
file(WRITE "${OUTPUT}" "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${PACKAGE}

Files: *
Copyright: ${holder}
License: MIT

License: MIT
 ${text}
")

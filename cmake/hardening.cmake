# SPDX-License-Identifier: MIT
# The hardening a distribution builds its packages with (what dpkg-buildflags gives
# with hardening=+all): the stack protector, stack clash protection, the
# control-flow protection of the target, fortified C library calls, format string
# checks, a position-independent executable and a read-only relocation table bound
# at start-up. -DTINTWELL_HARDENING=OFF builds without them.
option(TINTWELL_HARDENING "Build with the distribution's hardening flags" ON)

if(TINTWELL_HARDENING)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  include(CheckPIESupported)
  check_pie_supported()
  add_compile_options(-fstack-protector-strong -fstack-clash-protection -Wformat
    -Werror=format-security)
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i[3-6]86)$")
    add_compile_options(-fcf-protection)
  elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
    add_compile_options(-mbranch-protection=standard)
  endif()
  # The fortified calls need the optimiser, so an unoptimised (Debug) build goes
  # without. A compiler that fortifies by itself at another level is overruled.
  set(TINTWELL_OPTIMISED "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
  add_compile_options("$<${TINTWELL_OPTIMISED}:-U_FORTIFY_SOURCE>"
    "$<${TINTWELL_OPTIMISED}:-D_FORTIFY_SOURCE=2>")
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()

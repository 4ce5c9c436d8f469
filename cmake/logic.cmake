# SPDX-License-Identifier: MIT
# The program's logic as the library tintwell_logic: no operating-system calls,
# everything behind the platform seams. With the language settings and warnings
# every build uses; included by the project and by the logic-only cross-build.
get_filename_component(TINTWELL_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE RelWithDebInfo)
endif()
# A member left out of a brace initializer is initialized all the same in C++ (from
# its default member initializer, else as from {}), so -Wextra's complaint about it
# is left out: the house writes results as {fault} and {fault, handle}.
set(TINTWELL_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wno-missing-field-initializers)

file(GLOB_RECURSE LOGIC_SOURCES CONFIGURE_DEPENDS ${TINTWELL_ROOT}/src/control/*.cpp
  ${TINTWELL_ROOT}/src/console/*.cpp ${TINTWELL_ROOT}/src/screens/*.cpp
  ${TINTWELL_ROOT}/src/config/*.cpp ${TINTWELL_ROOT}/src/convert/*.cpp)
add_library(tintwell_logic STATIC ${LOGIC_SOURCES})
target_include_directories(tintwell_logic PUBLIC ${TINTWELL_ROOT}/src)
target_compile_options(tintwell_logic PRIVATE ${TINTWELL_WARNINGS})

# The read block is scanned with vector instructions where the target has them;
# OFF builds the portable scan, as for a machine without them.
option(TINTWELL_SIMD "Scan the read block with vector instructions where the target has them" ON)
if(NOT TINTWELL_SIMD)
  target_compile_definitions(tintwell_logic PUBLIC TINTWELL_PORTABLE_SCAN)
endif()

# Test doubles shared by the unit tests and the fuzz targets.
file(GLOB_RECURSE SUPPORT_SOURCES CONFIGURE_DEPENDS ${TINTWELL_ROOT}/tests/support/*.cpp)

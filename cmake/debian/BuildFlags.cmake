# SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
# SPDX-License-Identifier: MIT
# The compiler and linker flags of Debian's own builds, with every hardening
# feature (stack protector, _FORTIFY_SOURCE, read-only relocations, immediate
# binding), for the build the Debian packages are made from. Loaded before
# the first line of the project is read, as an initial cache:
#   cmake -C cmake/debian/BuildFlags.cmake -S . -B build-package ...
# scripts/package, scripts/abi-renew-symbols and the package test all load it,
# so what is checked is what is shipped. The values are forced, so each
# configure takes dpkg-buildflags' answer of the day, and DEB_*FLAGS_APPEND
# in the environment still reach them as on a Debian build daemon.
get_filename_component(LabelPackSource ${CMAKE_CURRENT_LIST_DIR}/../.. ABSOLUTE)
set(ENV{DEB_BUILD_MAINT_OPTIONS} "hardening=+all")
foreach(Kind CPPFLAGS CXXFLAGS LDFLAGS)
  # From the source folder: dpkg-buildflags maps that folder to "." in the
  # debugging information and in __FILE__, so the build's own path is not in
  # the packages.
  execute_process(COMMAND dpkg-buildflags --get ${Kind}
    WORKING_DIRECTORY ${LabelPackSource}
    OUTPUT_VARIABLE Debian${Kind} OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE Result)
  if(NOT Result EQUAL 0)
    message(FATAL_ERROR "dpkg-buildflags --get ${Kind} failed; scripts/setup installs dpkg-dev")
  endif()
endforeach()
# CMake reads no CPPFLAGS: the preprocessor's flags go first on the
# compiler's line, as debhelper puts them.
set(CMAKE_CXX_FLAGS "${DebianCPPFLAGS} ${DebianCXXFLAGS}" CACHE STRING "Debian's hardened compiler flags" FORCE)
foreach(Kind EXE SHARED MODULE)
  set(CMAKE_${Kind}_LINKER_FLAGS "${DebianLDFLAGS}" CACHE STRING "Debian's hardened linker flags" FORCE)
endforeach()

# SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
# SPDX-License-Identifier: MIT
# Run by CPack once it has made the packages (CPACK_POST_BUILD_SCRIPTS), for
# what the DEB generator of CMake 3.25 cannot be told:
#  - the Multi-Arch field, which it has no variable for (CPACK_LABELPACK_MULTIARCH
#    gives it as package=value; "no" leaves the field out);
#  - no maintainer scripts of its own: for a library under /usr/lib it writes a
#    postinst and a postrm that only run ldconfig, unless the package brings
#    its own. Debian has the library package's ldconfig trigger do that
#    (cmake/debian/triggers) and warns of the scripts.
# dpkg-deb unpacks each package and builds it again from the same files, so
# the contents and their md5sums stay as CPack made them.
foreach(Deb ${CPACK_PACKAGE_FILES})
  get_filename_component(Name ${Deb} NAME)
  string(REGEX REPLACE "_.*" "" Package "${Name}")
  get_filename_component(Folder ${Deb} DIRECTORY)
  set(Tree ${Folder}/finish/${Package})
  file(REMOVE_RECURSE ${Tree})
  file(MAKE_DIRECTORY ${Folder}/finish)
  execute_process(COMMAND dpkg-deb --raw-extract ${Deb} ${Tree} RESULT_VARIABLE Result)
  if(NOT Result EQUAL 0)
    message(FATAL_ERROR "dpkg-deb could not unpack ${Deb}")
  endif()

  foreach(Script postinst postrm)
    set(File ${Tree}/DEBIAN/${Script})
    if(NOT EXISTS ${File})
      continue()
    endif()
    # Only CPack's own: a script that does anything but run ldconfig was
    # written on purpose and stays.
    file(READ ${File} Text)
    string(REGEX REPLACE "#![^\n]*\n|set -e\n|if \\[ \"\\$1\" = \"[a-z]+\" \\]; then\n|[ \t]*ldconfig\n|fi\n|[ \t\n]" "" Rest "${Text}")
    if(NOT Rest STREQUAL "")
      message(FATAL_ERROR "${Package}'s ${Script} does more than run ldconfig:\n${Text}")
    endif()
    file(REMOVE ${File})
  endforeach()

  set(MultiArch "")
  foreach(Entry ${CPACK_LABELPACK_MULTIARCH})
    if(Entry MATCHES "^${Package}=(.+)$")
      set(MultiArch ${CMAKE_MATCH_1})
    endif()
  endforeach()
  if(MultiArch STREQUAL "")
    message(FATAL_ERROR "CPACK_LABELPACK_MULTIARCH names no Multi-Arch value for ${Package}")
  endif()
  file(READ ${Tree}/DEBIAN/control Control)
  if(Control MATCHES "\nMulti-Arch:")
    message(FATAL_ERROR "${Package} has a Multi-Arch field already: set it in one place")
  endif()
  # "no" is dpkg's own default, written as no field at all.
  if(NOT MultiArch STREQUAL "no")
    string(REGEX REPLACE "(\nArchitecture: [^\n]*\n)" "\\1Multi-Arch: ${MultiArch}\n" Control "\n${Control}")
    string(SUBSTRING "${Control}" 1 -1 Control)
    file(WRITE ${Tree}/DEBIAN/control "${Control}")
  endif()

  execute_process(COMMAND dpkg-deb --root-owner-group --build ${Tree} ${Deb}
    RESULT_VARIABLE Result OUTPUT_VARIABLE Output ERROR_VARIABLE Output)
  if(NOT Result EQUAL 0)
    message(FATAL_ERROR "dpkg-deb could not build ${Package} again:\n${Output}")
  endif()
  file(REMOVE_RECURSE ${Tree})
endforeach()
file(REMOVE_RECURSE ${Folder}/finish)

# SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix and checks that what the desktop
# entry names is where desktops look for it: the icon at every size and as
# SVG, the metainfo beside the entry, the palette pictures and, when built,
# the Designer plugin.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DPLUGIN_DIR=... -P CheckInstall.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE Result OUTPUT_QUIET)
if(NOT Result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${Result}")
endif()

set(Entry "${PREFIX}/share/applications/example.vellmark.LabelPackDemo.desktop")
file(STRINGS "${Entry}" IconLine REGEX "^Icon=")
string(REPLACE "Icon=" "" Icon "${IconLine}")
set(Expected
  "share/metainfo/example.vellmark.LabelPackDemo.metainfo.xml"
  "share/icons/hicolor/scalable/apps/${Icon}.svg"
  "share/labelpack/palette/TLABEL3D.png"
  "share/labelpack/palette/TBEVELLABEL.png")
if(PLUGIN_DIR)
  list(APPEND Expected "${PLUGIN_DIR}/liblabelpack_designer.so")
endif()
foreach(Size 16 22 24 32 48 64 128 256)
  list(APPEND Expected "share/icons/hicolor/${Size}x${Size}/apps/${Icon}.png")
endforeach()
foreach(File ${Expected})
  if(NOT EXISTS "${PREFIX}/${File}")
    message(FATAL_ERROR "not installed: ${File}")
  endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")

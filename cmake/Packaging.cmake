# SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
# SPDX-License-Identifier: MIT
# Debian packages of the whole build, made by CPack from the install
# components (scripts/package configures with LABELPACK_DEBIAN on and the /usr
# prefix):
#   liblabelpack1              Runtime      the shared library, named after its SONAME
#   liblabelpack-dev           Development  headers, CMake package, pkg-config file, static library
#   labelpack-demo             Demo         the demo program, desktop entry, icons, metainfo
#   labelpack-designer-plugin  Designer     the Qt Designer plugin in Debian's Qt plugin folder
#   python3-labelpack          Python       the Python module (PyQt6) in Debian's Python folder
#   qml6-module-labelpack      Qml          the QML module LabelPack in Debian's QML folder
option(LABELPACK_DEBIAN "Install the files Debian packages carry (copyright, changelog) and set up CPack" OFF)
if(NOT LABELPACK_DEBIAN)
  return()
endif()

set(LabelPackDebRevision 1)
set(LabelPackDebVersion ${PROJECT_VERSION}-${LabelPackDebRevision})
set(LabelPackMaintainer "LabelPack developers <labelpack@vellmark.com>")
set(LabelPackComponents Runtime Development Demo Designer)
if(TARGET labelpack_python)
  list(APPEND LabelPackComponents Python)
endif()
if(TARGET labelpack_qml)
  list(APPEND LabelPackComponents Qml)
endif()
set(LabelPackRuntimePackage liblabelpack${PROJECT_VERSION_MAJOR})

# Every package carries the copyright file and a compressed changelog in its
# own documentation folder, as Debian asks. The changelog's date follows
# SOURCE_DATE_EPOCH when set, and otherwise is that of the commit built, so
# rebuilt packages are the same, and so are the changelogs of one commit's
# packages for two architectures: Multi-Arch: same packages installed side
# by side must hold the same files outside the architecture's folders.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
    OUTPUT_VARIABLE CommitTime OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE Result ERROR_QUIET)
  if(Result EQUAL 0 AND CommitTime MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} ${CommitTime})
  endif()
endif()
string(TIMESTAMP LabelPackDebDate "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in ${PROJECT_BINARY_DIR}/debian/changelog @ONLY)
execute_process(
  COMMAND gzip -9 -n -c ${PROJECT_BINARY_DIR}/debian/changelog
  OUTPUT_FILE ${PROJECT_BINARY_DIR}/debian/changelog.Debian.gz
  RESULT_VARIABLE GzipResult)
if(NOT GzipResult EQUAL 0)
  message(FATAL_ERROR "gzip could not compress the Debian changelog")
endif()
# The demo's manual page, compressed as Debian keeps them.
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/labelpack-demo.1 ${PROJECT_BINARY_DIR}/debian/labelpack-demo.1 @ONLY)
execute_process(
  COMMAND gzip -9 -n -c ${PROJECT_BINARY_DIR}/debian/labelpack-demo.1
  OUTPUT_FILE ${PROJECT_BINARY_DIR}/debian/labelpack-demo.1.gz
  RESULT_VARIABLE GzipResult)
if(NOT GzipResult EQUAL 0)
  message(FATAL_ERROR "gzip could not compress the manual page")
endif()
install(FILES ${PROJECT_BINARY_DIR}/debian/labelpack-demo.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT Demo)

# The install strips programs and shared libraries, and the static library
# loses its debugging sections here; all of them also lose the compiler's
# .comment and .note sections, as dh_strip leaves Debian's binaries. The
# static library keeps no dates or owners of its members, so a rebuilt one
# is the same.
function(labelpack_debian_strip Component File)
  list(JOIN ARGN " " Options)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND [[${CMAKE_STRIP}]] --remove-section=.comment --remove-section=.note ${Options}
                      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${File}\"
                      RESULT_VARIABLE Result)
      if(NOT Result EQUAL 0)
        message(FATAL_ERROR \"could not strip ${File}\")
      endif()
    endif()" COMPONENT ${Component})
endfunction()
labelpack_debian_strip(Runtime ${CMAKE_INSTALL_LIBDIR}/$<TARGET_FILE_NAME:labelpack> --strip-unneeded)
labelpack_debian_strip(Development ${CMAKE_INSTALL_LIBDIR}/liblabelpack.a --strip-debug --enable-deterministic-archives)
labelpack_debian_strip(Demo ${CMAKE_INSTALL_BINDIR}/labelpack-demo)
if(TARGET labelpack_python)
  labelpack_debian_strip(Python ${LABELPACK_PYTHON_DIR}/labelpack/$<TARGET_FILE_NAME:labelpack_python> --strip-unneeded)
endif()
if(TARGET labelpack_qml)
  labelpack_debian_strip(Qml ${LABELPACK_QML_DIR}/LabelPack/$<TARGET_FILE_NAME:labelpack_qml> --strip-unneeded)
endif()
if(TARGET labelpack_designer)
  labelpack_debian_strip(Designer ${LABELPACK_DESIGNER_PLUGIN_DIR}/$<TARGET_FILE_NAME:labelpack_designer> --strip-unneeded)
endif()

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${LabelPackRuntimePackage})
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME liblabelpack-dev)
set(CPACK_DEBIAN_DEMO_PACKAGE_NAME labelpack-demo)
set(CPACK_DEBIAN_DESIGNER_PACKAGE_NAME labelpack-designer-plugin)
set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-labelpack)
set(CPACK_DEBIAN_QML_PACKAGE_NAME qml6-module-labelpack)
foreach(Component ${LabelPackComponents})
  string(TOUPPER ${Component} Upper)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright ${PROJECT_BINARY_DIR}/debian/changelog.Debian.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_DEBIAN_${Upper}_PACKAGE_NAME}
    COMPONENT ${Component})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME labelpack)
set(CPACK_PACKAGE_VENDOR "Vellmark Technologies LLC")
set(CPACK_PACKAGE_CONTACT "${LabelPackMaintainer}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_COMPONENTS_ALL ${LabelPackComponents})
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${LabelPackDebRevision})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LabelPackMaintainer}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.vellmark.com/")
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Dependencies on shared libraries come from dpkg-shlibdeps; the library
# package gets a shlibs file, so packages built on it depend on it alike.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The demo and the Designer plugin link the shared library of the same build,
# which no installed package provides yet: dpkg-shlibdeps finds it in the
# build, and they depend on the library's package by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR})

# Multi-Arch (written into the packages by debian/FinishPackages.cmake):
# the library, its development files and the Designer plugin keep all that
# differs between architectures under the architecture's library folder, and
# the rest (headers, pictures, documents) is the same on each, so they can be
# installed for several architectures at once, and a program or a Designer
# takes the one of its own. The demo's program is in /usr/bin, for one
# architecture at a time, and what it offers is the same on each, so it may
# stand for any. The Python module is not: Python's stable-ABI extension has
# the same name in the same folder for every architecture (as PyQt6's own
# have), so only one can be installed.
set(CPACK_LABELPACK_MULTIARCH
  ${LabelPackRuntimePackage}=same
  liblabelpack-dev=same
  labelpack-designer-plugin=same
  labelpack-demo=foreign
  python3-labelpack=no
  qml6-module-labelpack=same)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian/FinishPackages.cmake)

set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION "Nine label widgets for Qt 6 Widgets programs
Embossed text, a caption beside a bevel line, a hyperlink, a caption filled
with a colour gradient, LED digits, the current date and time, a file path
shortened to fit, the program's own version information and system
information, as Qt widgets.
This package holds the shared library.")

# A shared library in the system's library folder needs the linker cache
# renewed; Debian wants that done by the trigger alone (CPack's own postinst
# and postrm that call ldconfig are taken out by debian/FinishPackages.cmake).
# The symbols file tells dpkg-shlibdeps, for each symbol a program uses, the
# first version of liblabelpack1 that has it. The list is kept in
# cmake/debian/liblabelpack1.symbols and renewed on purpose by
# scripts/abi-renew-symbols; the package's own is made from it and the
# library just linked, as dh_makeshlibs makes a Debian build's, and the
# build stops when the library exports other symbols than the list names.
# The shlibs file stays beside it, as dh_makeshlibs writes both: tools that
# read no symbols file use it.
set(LabelPackSymbols ${CMAKE_CURRENT_LIST_DIR}/debian/${LabelPackRuntimePackage}.symbols)
set(LabelPackPackageSymbols ${PROJECT_BINARY_DIR}/debian/runtime/symbols)
add_custom_command(
  OUTPUT ${LabelPackPackageSymbols}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/debian/runtime
  COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/abi-renew-symbols --check $<TARGET_FILE:labelpack> ${LabelPackPackageSymbols}
  DEPENDS labelpack ${LabelPackSymbols} ${PROJECT_SOURCE_DIR}/scripts/abi-renew-symbols
  COMMENT "Checking the library's symbols against ${LabelPackRuntimePackage}.symbols"
  VERBATIM)
add_custom_target(labelpack_debian_symbols ALL DEPENDS ${LabelPackPackageSymbols})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA
  ${CMAKE_CURRENT_LIST_DIR}/debian/triggers
  ${LabelPackPackageSymbols})

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "${LabelPackRuntimePackage} (= ${LabelPackDebVersion}), qt6-base-dev")
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION "Nine label widgets for Qt 6 Widgets programs - development files
The headers, the CMake package (find_package(LabelPack)), the pkg-config file
(labelpack) and the static library of the label pack, and the labels'
palette pictures.")

set(CPACK_DEBIAN_DEMO_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_DEMO_PACKAGE_DEPENDS "${LabelPackRuntimePackage} (= ${LabelPackDebVersion})")
set(CPACK_DEBIAN_DEMO_PACKAGE_RECOMMENDS "fonts-liberation2, fonts-dejavu-core, fonts-thai-tlwg, fonts-noto-core, fonts-noto-cjk, fonts-noto-color-emoji")
set(CPACK_COMPONENT_DEMO_DESCRIPTION "Demo of the nine label widgets for Qt 6
A window with one page per label family of the label pack, each with the
controls that change the label's properties.")

set(CPACK_DEBIAN_DESIGNER_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_DESIGNER_PACKAGE_DEPENDS "${LabelPackRuntimePackage} (= ${LabelPackDebVersion})")
set(CPACK_DEBIAN_DESIGNER_PACKAGE_ENHANCES "designer-qt6")
set(CPACK_COMPONENT_DESIGNER_DESCRIPTION "Qt Designer plugin for the nine label widgets
Puts the labels of the label pack in a LabelPack group of Qt Designer's widget
box, with all their properties, so forms made with them build through uic
against liblabelpack-dev.")

# The module is built for Python's stable ABI, so it needs python3 and not a
# given version; PyQt6 gives its base classes and the sip module.
set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS "${LabelPackRuntimePackage} (= ${LabelPackDebVersion}), python3:any, python3-pyqt6 (>= 6.4), python3-pyqt6.sip")
set(CPACK_DEBIAN_PYTHON_PACKAGE_SUGGESTS "pyqt6-dev-tools")
set(CPACK_COMPONENT_PYTHON_DESCRIPTION "Nine label widgets for PyQt6
The label pack's widgets as PyQt6 widgets in the Python module labelpack:
Label3D, BevelLabel, LinkLabel, GradientLabel, LedLabel, DateTimeLabel,
FileNameLabel, VersionLabel and SysInfoLabel, with their Qt properties,
enumerations and signals, and a uic plugin so forms made with the Qt
Designer plugin load with PyQt6.uic.")

# Named and placed as Debian's own Qt 6 QML modules (qml6-module-qtquick):
# under the architecture's Qt QML folder, where qml and qmlscene-style tools
# look without settings. The module's qmldir imports QtQuick.
set(CPACK_DEBIAN_QML_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_QML_PACKAGE_DEPENDS "${LabelPackRuntimePackage} (= ${LabelPackDebVersion}), qml6-module-qtquick")
set(CPACK_COMPONENT_QML_DESCRIPTION "Nine label items for Qt Quick
The label pack's labels as Qt Quick items in the QML module LabelPack:
Label3D, BevelLabel, LinkLabel, GradientLabel, LedLabel, DateTimeLabel,
FileNameLabel, VersionLabel and SysInfoLabel, painted by the same code as
the widgets, with their properties, enumerations and signals.")

include(CPack)

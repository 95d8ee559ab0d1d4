# SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
# SPDX-License-Identifier: MIT
# Run by CTest as a script: see CMakeLists.txt beside it.
cmake_minimum_required(VERSION 3.21)

function(Step Name)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE Result OUTPUT_VARIABLE Output ERROR_VARIABLE Output
    TIMEOUT 1800)
  if(NOT Result EQUAL 0)
    message(FATAL_ERROR "${Name} failed (${Result}):\n${ARGN}\n${Output}")
  endif()
  message(STATUS "${Name}: ok")
  set(StepOutput "${Output}" PARENT_SCOPE)
endfunction()

set(Build ${PACKAGE_BUILD_DIR})
set(Root ${WORK_DIR}/root)
file(REMOVE_RECURSE ${WORK_DIR}/example ${Root} ${Build}/packages)
file(MAKE_DIRECTORY ${Root})

# Configured as scripts/package configures: Debian's hardened flags, and its
# build type whatever the tested build's, as the symbols a library exports
# can follow the optimisation (an instantiation inlined or not).
set(Configure ${CMAKE_COMMAND} -C ${SOURCE_DIR}/cmake/debian/BuildFlags.cmake
  -S ${SOURCE_DIR} -B ${Build} -G ${GENERATOR}
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_INSTALL_PREFIX=/usr
  -DLABELPACK_DEBIAN=ON -DLABELPACK_TESTS=OFF -DLABELPACK_BENCH=OFF
  # Warnings fail this build as they fail the tested one.
  -DLABELPACK_WERROR=${WERROR})
if(LAUNCHER)
  list(APPEND Configure -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER})
endif()
Step("configure the packaging build" ${Configure})
Step("build" ${CMAKE_COMMAND} --build ${Build})
Step("make the packages" ${CMAKE_COMMAND} -E chdir ${Build} cpack)

set(Packages liblabelpack1 liblabelpack-dev labelpack-demo labelpack-designer-plugin)
# The QML module is built where Qt Quick is installed.
set(QmlPackage "")
if(EXISTS ${Build}/qml/LabelPack/qmldir)
  set(QmlPackage qml6-module-labelpack)
  list(APPEND Packages ${QmlPackage})
endif()
# So is the Python module, where PyQt6 is.
set(PythonPackage "")
if(EXISTS ${Build}/python/labelpack/__init__.py)
  set(PythonPackage python3-labelpack)
  list(APPEND Packages ${PythonPackage})
endif()
set(Debs "")
foreach(Package ${Packages})
  file(GLOB Deb ${Build}/packages/${Package}_*.deb)
  list(LENGTH Deb Count)
  if(NOT Count EQUAL 1)
    message(FATAL_ERROR "expected one package ${Package}, found: ${Deb}")
  endif()
  list(APPEND Debs ${Deb})
  Step("unpack ${Package}" dpkg-deb -x ${Deb} ${Root})
endforeach()
Step("lintian" bash ${SOURCE_DIR}/scripts/lint-packages ${Debs})
message(STATUS "${StepOutput}")

# The control files: Multi-Arch as Packaging.cmake gives it, no maintainer
# script (CPack's ldconfig calls are taken out: the library's trigger runs
# ldconfig), and the library's symbols, shlibs and trigger.
set(MultiArch liblabelpack1=same liblabelpack-dev=same labelpack-designer-plugin=same labelpack-demo=foreign)
if(QmlPackage)
  list(APPEND MultiArch ${QmlPackage}=same)
endif()
if(PythonPackage)
  list(APPEND MultiArch ${PythonPackage}=no)
endif()
foreach(Entry ${MultiArch})
  string(REPLACE "=" ";" Entry ${Entry})
  list(GET Entry 0 Package)
  list(GET Entry 1 Expected)
  file(GLOB Deb ${Build}/packages/${Package}_*.deb)
  Step("read ${Package}'s control" dpkg-deb --field ${Deb} Multi-Arch)
  string(STRIP "${StepOutput}" Field)
  if(NOT Field STREQUAL Expected)
    message(FATAL_ERROR "${Package} is Multi-Arch: '${Field}', not '${Expected}'")
  endif()
  set(Control ${WORK_DIR}/control/${Package})
  file(REMOVE_RECURSE ${Control})
  file(MAKE_DIRECTORY ${WORK_DIR}/control)
  Step("unpack ${Package}'s control" dpkg-deb --control ${Deb} ${Control})
  foreach(Script preinst postinst prerm postrm)
    if(EXISTS ${Control}/${Script})
      file(READ ${Control}/${Script} Text)
      message(FATAL_ERROR "${Package} has a ${Script}:\n${Text}")
    endif()
  endforeach()
endforeach()
set(RuntimeControl ${WORK_DIR}/control/liblabelpack1)
foreach(File symbols shlibs triggers)
  if(NOT EXISTS ${RuntimeControl}/${File})
    message(FATAL_ERROR "liblabelpack1 has no ${File} control file")
  endif()
endforeach()
file(READ ${RuntimeControl}/triggers Triggers)
if(NOT Triggers MATCHES "\nactivate-noawait ldconfig\n")
  message(FATAL_ERROR "liblabelpack1's trigger does not renew the linker cache:\n${Triggers}")
endif()

# Each package's contents where Debian looks for them.
execute_process(COMMAND dpkg-architecture -qDEB_HOST_MULTIARCH OUTPUT_VARIABLE Triplet
  OUTPUT_STRIP_TRAILING_WHITESPACE)
set(LibDir usr/lib/${Triplet})
foreach(File ${LibDir}/liblabelpack.so.1 ${LibDir}/liblabelpack.so ${LibDir}/liblabelpack.a
    ${LibDir}/pkgconfig/labelpack.pc ${LibDir}/cmake/LabelPack/LabelPackConfig.cmake
    include/labelpack/LabelWidgets.h
    ${LibDir}/qt6/plugins/designer/liblabelpack_designer.so
    usr/bin/labelpack-demo usr/share/applications/example.vellmark.LabelPackDemo.desktop
    usr/share/metainfo/example.vellmark.LabelPackDemo.metainfo.xml
    usr/share/icons/hicolor/48x48/apps/example.vellmark.LabelPackDemo.png)
  string(REGEX REPLACE "^include/" "usr/include/" File ${File})
  if(NOT EXISTS ${Root}/${File})
    message(FATAL_ERROR "the packages have no /${File}")
  endif()
endforeach()
if(QmlPackage)
  foreach(File qmldir labelpack_qml.qmltypes liblabelpack_qml.so)
    if(NOT EXISTS ${Root}/${LibDir}/qt6/qml/LabelPack/${File})
      message(FATAL_ERROR "${QmlPackage} has no /${LibDir}/qt6/qml/LabelPack/${File}")
    endif()
  endforeach()
endif()
# The packaged library exports what cmake/debian/liblabelpack1.symbols lists,
# and its package ships that list as dpkg-gensymbols makes it of the library.
Step("symbols of the packaged library" bash ${SOURCE_DIR}/scripts/abi-renew-symbols
  --check ${Root}/${LibDir}/liblabelpack.so.1 ${WORK_DIR}/symbols)
file(READ ${WORK_DIR}/symbols Expected)
file(READ ${RuntimeControl}/symbols Shipped)
if(NOT Shipped STREQUAL Expected)
  message(FATAL_ERROR "liblabelpack1's symbols control file is not the one its library makes")
endif()

# Hardened as Debian builds: read-only relocations bound at load time, the
# stack protector (its failure handler imported), and the demo
# position-independent. hardening-check reads the same from readelf.
foreach(File ${LibDir}/liblabelpack.so.1 usr/bin/labelpack-demo ${LibDir}/qt6/plugins/designer/liblabelpack_designer.so)
  Step("read the dynamic section of /${File}" readelf --wide --dynamic ${Root}/${File})
  set(Dynamic "${StepOutput}")
  if(NOT Dynamic MATCHES "\\(FLAGS\\) +[A-Z_ ]*BIND_NOW" OR NOT Dynamic MATCHES "\\(FLAGS_1\\) +Flags:[A-Z ]* NOW")
    message(FATAL_ERROR "/${File} is not bound at load time (-z now):\n${Dynamic}")
  endif()
  if(File MATCHES "bin/" AND NOT Dynamic MATCHES "\\(FLAGS_1\\) +Flags:[A-Z ]* PIE")
    message(FATAL_ERROR "/${File} is not position-independent:\n${Dynamic}")
  endif()
  Step("read the program headers of /${File}" readelf --wide --program-headers ${Root}/${File})
  if(NOT StepOutput MATCHES "\n +GNU_RELRO ")
    message(FATAL_ERROR "/${File} has no read-only relocations (-z relro):\n${StepOutput}")
  endif()
  Step("read the dynamic symbols of /${File}" readelf --wide --dyn-syms ${Root}/${File})
  if(NOT StepOutput MATCHES " UND __stack_chk_fail@")
    message(FATAL_ERROR "/${File} has no stack protector: it imports no __stack_chk_fail")
  endif()
endforeach()
# _FORTIFY_SOURCE shows in a binary only where the compiler knows the size
# of what a call writes to: then it calls the checked function (__memcpy_chk
# for memcpy). The library's and the plugin's memcpy, memmove and memset
# write to memory whose size only the running program knows, so their
# binaries cannot tell; each compiler line says it instead.
file(READ ${Build}/compile_commands.json Commands)
string(JSON Count LENGTH "${Commands}")
if(Count EQUAL 0)
  message(FATAL_ERROR "the packaging build has no compiler lines")
endif()
math(EXPR Last "${Count} - 1")
foreach(Index RANGE ${Last})
  string(JSON Command GET "${Commands}" ${Index} command)
  if(NOT Command MATCHES " -D_FORTIFY_SOURCE=[23] " OR NOT Command MATCHES " -fstack-protector-strong "
     OR Command MATCHES " -U_FORTIFY_SOURCE")
    message(FATAL_ERROR "compiled without Debian's hardening flags:\n${Command}")
  endif()
endforeach()
message(STATUS "hardening of the library, the demo and the plugin: ok")

# The pkg-config file names the system's folders, not the build's.
file(READ ${Root}/${LibDir}/pkgconfig/labelpack.pc Pc)
if(NOT Pc MATCHES "prefix=/usr\n")
  message(FATAL_ERROR "labelpack.pc does not name /usr:\n${Pc}")
endif()

# The example against the unpacked tree alone.
set(Configure ${CMAKE_COMMAND} -S ${SOURCE_DIR}/examples -B ${WORK_DIR}/example -G ${GENERATOR}
  -DCMAKE_PREFIX_PATH=${Root}/usr -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DCMAKE_CXX_COMPILER=${CXX})
if(LAUNCHER)
  list(APPEND Configure -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER})
endif()
Step("configure the example" ${Configure})
Step("build the example" ${CMAKE_COMMAND} --build ${WORK_DIR}/example)
set(ENV{LD_LIBRARY_PATH} ${Root}/${LibDir})
foreach(Program labelwindow labelwindow_static)
  Step("run ${Program}" ${WORK_DIR}/example/${Program} --quit-after-ms 300)
endforeach()

# The Python and QML modules from the unpacked tree, each named by the one
# setting Debian's python3 and qml need none of under /usr.
set(Runtime ${WORK_DIR}/runtime)
file(MAKE_DIRECTORY ${Runtime})
file(CHMOD ${Runtime} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ENV{XDG_RUNTIME_DIR} ${Runtime})
if(PythonPackage)
  set(Site ${Root}/usr/lib/python3/dist-packages)
  # uic finds the classes through the plugin the package puts beside PyQt6's.
  set(Program [=[
import sys
from PyQt6 import uic
from PyQt6.QtWidgets import QApplication
app = QApplication([])
uic.widgetPluginPath.append(sys.argv[1])
import labelpack
assert labelpack.__file__.startswith(sys.argv[2]), labelpack.__file__
form = uic.loadUi(sys.argv[3])
assert type(form.findChild(labelpack.GradientLabel, "gradientLabel")) is labelpack.GradientLabel
]=])
  Step("use ${PythonPackage}" ${CMAKE_COMMAND} -E env PYTHONPATH=${Site} /usr/bin/python3 -c "${Program}"
    ${Site}/PyQt6/uic/widget-plugins ${Site}/labelpack ${SOURCE_DIR}/designer/TestForm.ui)
endif()
if(QmlPackage AND EXISTS /usr/lib/qt6/bin/qml)
  file(WRITE ${WORK_DIR}/Led.qml [=[
import QtQuick
import LabelPack
Window {
    LedLabel { id: led; value: 42 }
    Component.onCompleted: { console.log("value " + led.value); Qt.quit() }
}
]=])
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QML_IMPORT_PATH=${Root}/${LibDir}/qt6/qml
      /usr/lib/qt6/bin/qml ${WORK_DIR}/Led.qml
    RESULT_VARIABLE Result OUTPUT_VARIABLE Output ERROR_VARIABLE Output TIMEOUT 60)
  if(NOT Result EQUAL 0 OR NOT Output STREQUAL "qml: value 42\n")
    message(FATAL_ERROR "qml with ${QmlPackage} (${Result}):\n${Output}")
  endif()
  message(STATUS "use ${QmlPackage}: ok")
endif()

# The demo runs until it is stopped, and Qt has nothing to warn about but
# what the offscreen platform says of the window calls it leaves out.
execute_process(COMMAND ${Root}/usr/bin/labelpack-demo
  RESULT_VARIABLE Result OUTPUT_VARIABLE Output ERROR_VARIABLE Output TIMEOUT 3)
if(NOT Result MATCHES "timeout")
  message(FATAL_ERROR "the packaged demo stopped by itself (${Result}):\n${Output}")
endif()
string(REGEX REPLACE "This plugin does not support [a-zA-Z]+\\(\\)\n" "" Output "${Output}")
if(NOT Output STREQUAL "")
  message(FATAL_ERROR "the packaged demo printed:\n${Output}")
endif()
message(STATUS "run the packaged demo: ok")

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

set(Configure ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${Build} -G ${GENERATOR}
  -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_INSTALL_PREFIX=/usr
  -DLABELPACK_DEBIAN=ON -DLABELPACK_TESTS=OFF -DLABELPACK_BENCH=OFF
  # The flags of the tested build, so the compiler cache serves this one.
  -DLABELPACK_WERROR=${WERROR})
if(LAUNCHER)
  list(APPEND Configure -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER})
endif()
Step("configure the packaging build" ${Configure})
Step("build" ${CMAKE_COMMAND} --build ${Build})
Step("make the packages" ${CMAKE_COMMAND} -E chdir ${Build} cpack)

set(Packages liblabelpack1 liblabelpack-dev labelpack-demo labelpack-designer-plugin)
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
Step("lintian" lintian --fail-on error --tag-display-limit 0 ${Debs})
message(STATUS "${StepOutput}")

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

# The demo runs until it is stopped, and Qt has nothing to warn about but
# what the offscreen platform says of the window calls it leaves out.
set(Runtime ${WORK_DIR}/runtime)
file(MAKE_DIRECTORY ${Runtime})
file(CHMOD ${Runtime} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ENV{XDG_RUNTIME_DIR} ${Runtime})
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

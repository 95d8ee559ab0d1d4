# SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
# SPDX-License-Identifier: MIT
# Run by CTest as a script: see CMakeLists.txt beside it.
cmake_minimum_required(VERSION 3.21)

function(Step Name)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE Result OUTPUT_VARIABLE Output ERROR_VARIABLE Output
    TIMEOUT 600)
  if(NOT Result EQUAL 0)
    message(FATAL_ERROR "${Name} failed (${Result}):\n${ARGN}\n${Output}")
  endif()
  message(STATUS "${Name}: ok")
endfunction()

set(Prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

Step("install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${Prefix})
foreach(File bin/labelpack-demo ${LIBDIR}/liblabelpack.so ${LIBDIR}/liblabelpack.a
    ${LIBDIR}/cmake/LabelPack/LabelPackConfig.cmake ${LIBDIR}/cmake/LabelPack/LabelPackConfigVersion.cmake
    ${LIBDIR}/pkgconfig/labelpack.pc include/labelpack/GradientLabel.h)
  if(NOT EXISTS ${Prefix}/${File})
    message(FATAL_ERROR "the install has no ${File}")
  endif()
endforeach()

# The example, through find_package.
set(Configure ${CMAKE_COMMAND} -S ${EXAMPLE_DIR} -B ${WORK_DIR}/example -G ${GENERATOR}
  -DCMAKE_PREFIX_PATH=${Prefix} -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DCMAKE_CXX_COMPILER=${CXX}
  "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${LINK_FLAGS}")
if(LAUNCHER)
  list(APPEND Configure -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER})
endif()
Step("configure the example" ${Configure})
Step("build the example" ${CMAKE_COMMAND} --build ${WORK_DIR}/example)

# A program through pkg-config that includes every installed header, so a
# header that includes one left out of the install fails here.
file(GLOB Headers RELATIVE ${Prefix}/include ${Prefix}/include/labelpack/*.h)
set(AllHeaders "")
foreach(Header ${Headers})
  string(APPEND AllHeaders "#include <${Header}>\n")
endforeach()
file(WRITE ${WORK_DIR}/AllHeaders.h "${AllHeaders}")
set(ENV{PKG_CONFIG_PATH} ${Prefix}/${LIBDIR}/pkgconfig)
execute_process(COMMAND pkg-config --cflags --libs labelpack
  RESULT_VARIABLE Result OUTPUT_VARIABLE PkgFlags ERROR_VARIABLE PkgError OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT Result EQUAL 0)
  message(FATAL_ERROR "pkg-config --cflags --libs labelpack failed:\n${PkgError}")
endif()
separate_arguments(PkgFlags UNIX_COMMAND "${PkgFlags}")
separate_arguments(Flags UNIX_COMMAND "${CXX_FLAGS} ${LINK_FLAGS}")
Step("build with pkg-config" ${CXX} -std=c++17 ${Flags} -I${WORK_DIR} ${PKG_PROGRAM} ${PkgFlags}
  -Wl,-rpath,${Prefix}/${LIBDIR} -o ${WORK_DIR}/pkgconfig-program)

Step("run the pkg-config program" ${WORK_DIR}/pkgconfig-program)
foreach(Program labelwindow labelwindow_static)
  Step("run ${Program}" ${WORK_DIR}/example/${Program} --quit-after-ms 300)
endforeach()

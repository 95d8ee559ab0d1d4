# SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
# SPDX-License-Identifier: MIT
# labelpack (shared) and labelpack_static (static, same file name) from the
# objects platform/, labels/ and widgets/ compiled, their install rules, the
# CMake package and the pkg-config file. The rest of the tree links the static
# library through the names `platform`, `labels` and `widgets`.

include(CMakePackageConfigHelpers)

add_library(labelpack SHARED)
add_library(labelpack_static STATIC)
set_target_properties(labelpack PROPERTIES
  VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}
  SOVERSION ${PROJECT_VERSION_MAJOR})
set_target_properties(labelpack_static PROPERTIES OUTPUT_NAME labelpack)
foreach(Target labelpack labelpack_static)
  # Linking the object library puts its objects in this library; consumers in
  # the tree get its include directories, installed consumers the installed ones.
  target_link_libraries(${Target} PUBLIC $<BUILD_INTERFACE:labelpack_objects> Qt6::Core Qt6::Gui Qt6::Widgets)
  target_include_directories(${Target} INTERFACE $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  set_target_properties(${Target} PROPERTIES AUTOMOC OFF AUTORCC OFF)
endforeach()
# The version script keeps the dynamic symbol table to the lp:: interface
# and names it LABELPACK_1; see cmake/labelpack.map.
set(LabelPackSymbolMap ${CMAKE_CURRENT_LIST_DIR}/labelpack.map)
target_link_options(labelpack PRIVATE "LINKER:--version-script=${LabelPackSymbolMap}")
set_target_properties(labelpack PROPERTIES LINK_DEPENDS ${LabelPackSymbolMap})
add_library(LabelPack::labelpack ALIAS labelpack)

# Target, installed into the prefix's Folder, finds the shared library in the
# prefix's library folder by a run path relative to itself, so an install into
# any prefix runs as it is. Debian's packages put the library where the loader
# looks, and Debian forbids run paths: they get none.
function(labelpack_install_rpath Target Folder)
  if(LABELPACK_DEBIAN)
    return()
  endif()
  file(RELATIVE_PATH ToLib /prefix/${Folder} /prefix/${CMAKE_INSTALL_LIBDIR})
  set_target_properties(${Target} PROPERTIES INSTALL_RPATH "$ORIGIN/${ToLib}")
endfunction()
add_library(LabelPack::labelpack_static ALIAS labelpack_static)

add_library(platform INTERFACE)
target_link_libraries(platform INTERFACE labelpack_static)
add_library(labels INTERFACE)
target_link_libraries(labels INTERFACE labelpack_static)
add_library(widgets INTERFACE)
target_link_libraries(widgets INTERFACE labelpack_static)

# ------------------------------------------------------------------ install

# Every header of the library goes to include/labelpack/, side by side as in
# the tree, so their own quoted includes find each other there and a program
# writes #include <labelpack/GradientLabel.h>.
get_target_property(LabelPackSources labelpack_objects SOURCES)
list(FILTER LabelPackSources INCLUDE REGEX "\\.h$")
install(FILES ${LabelPackSources}
  ${PROJECT_BINARY_DIR}/include/labelpack_export.h
  ${PROJECT_BINARY_DIR}/include/labelpack_version.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/labelpack
  COMPONENT Development)

install(TARGETS labelpack labelpack_static EXPORT LabelPackTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Runtime NAMELINK_COMPONENT Development
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Runtime)

set(LabelPackCMakeDir ${CMAKE_INSTALL_LIBDIR}/cmake/LabelPack)
install(EXPORT LabelPackTargets
  NAMESPACE LabelPack::
  DESTINATION ${LabelPackCMakeDir}
  COMPONENT Development)
configure_package_config_file(
  ${PROJECT_SOURCE_DIR}/cmake/LabelPackConfig.cmake.in
  ${PROJECT_BINARY_DIR}/LabelPackConfig.cmake
  INSTALL_DESTINATION ${LabelPackCMakeDir})
# A program written against 1.x builds against any later 1.x.
write_basic_package_version_file(
  ${PROJECT_BINARY_DIR}/LabelPackConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES
  ${PROJECT_BINARY_DIR}/LabelPackConfig.cmake
  ${PROJECT_BINARY_DIR}/LabelPackConfigVersion.cmake
  DESTINATION ${LabelPackCMakeDir}
  COMPONENT Development)

# The pkg-config file names absolute paths under the prefix the install runs
# with, which `cmake --install --prefix` may choose after configuring; so it
# is written at install time.
foreach(Dir LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${Dir}}")
    set(LabelPackPc${Dir} "${CMAKE_INSTALL_${Dir}}")
  else()
    set(LabelPackPc${Dir} "\${prefix}/${CMAKE_INSTALL_${Dir}}")
  endif()
endforeach()
install(CODE "
  set(PC_PREFIX \"\${CMAKE_INSTALL_PREFIX}\")
  set(PC_LIBDIR [[${LabelPackPcLIBDIR}]])
  set(PC_INCLUDEDIR [[${LabelPackPcINCLUDEDIR}]])
  set(PC_VERSION [[${PROJECT_VERSION}]])
  configure_file([[${PROJECT_SOURCE_DIR}/cmake/labelpack.pc.in]] [[${PROJECT_BINARY_DIR}/install/labelpack.pc]] @ONLY)
  " COMPONENT Development)
install(FILES ${PROJECT_BINARY_DIR}/install/labelpack.pc
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
  COMPONENT Development)

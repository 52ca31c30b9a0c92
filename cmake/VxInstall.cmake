# Delivery: `cmake --install` puts the two libraries, their headers, pkg-config
# and CMake package files and the demo host under the prefix; `cpack -G DEB`
# makes the same into a Debian package.
include(CMakePackageConfigHelpers)

set(VX_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/vxgraphs)
set(VX_CMAKE_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/vxgraphs)
set(VX_PKGCONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

install(TARGETS vxgraphs vxplatform EXPORT vxgraphsTargets LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        INCLUDES DESTINATION ${VX_INSTALL_INCLUDEDIR})
install(TARGETS vxdemo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The headers keep their folder layout, so their includes of one another hold.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/include/ DESTINATION ${VX_INSTALL_INCLUDEDIR} FILES_MATCHING PATTERN "*.h")

install(EXPORT vxgraphsTargets NAMESPACE vxgraphs:: DESTINATION ${VX_CMAKE_PACKAGE_DIR})
configure_package_config_file(cmake/install/vxgraphsConfig.cmake.in vxgraphsConfig.cmake
                              INSTALL_DESTINATION ${VX_CMAKE_PACKAGE_DIR})
write_basic_package_version_file(vxgraphsConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/vxgraphsConfig.cmake ${CMAKE_BINARY_DIR}/vxgraphsConfigVersion.cmake
        DESTINATION ${VX_CMAKE_PACKAGE_DIR})

# The .pc files find the prefix from their own folder, so the tree installs under any prefix.
file(RELATIVE_PATH VX_PKGCONFIG_TO_PREFIX /${VX_PKGCONFIG_DIR} /)
string(REGEX REPLACE "/$" "" VX_PKGCONFIG_TO_PREFIX ${VX_PKGCONFIG_TO_PREFIX})
# vx_pkg_config(NAME DESCRIPTION REQUIRES): NAME.pc for `pkg-config NAME`.
function(vx_pkg_config name description requires)
  set(PC_NAME ${name})
  set(PC_DESCRIPTION ${description})
  set(PC_REQUIRES ${requires})
  configure_file(cmake/install/vx.pc.in ${name}.pc @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/${name}.pc DESTINATION ${VX_PKGCONFIG_DIR})
endfunction()
vx_pkg_config(vxgraphs "Charts for host programs through one C interface" vxplatform)
vx_pkg_config(vxplatform "The Windows-style platform layer the vxgraphs charts run on" "")

set(CPACK_PACKAGE_NAME vxgraphs)
set(CPACK_PACKAGE_VENDOR "The vxgraphs developers")
set(CPACK_PACKAGE_CONTACT "The vxgraphs developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "C charting library: graphs, scientific, polar and pie charts, 3D surfaces")
set(CPACK_PACKAGE_DESCRIPTION
    "Five chart kinds that a host program creates, fills through numbered properties of one C interface, shows in windows and exports as PNG, JPEG, BMP, Windows metafile, text and printed pages. With the platform layer they run on, their headers, pkg-config and CMake package files, and the vxdemo gallery.")
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
# The dependencies come from the libraries' own needs, by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
# Debian ships its libraries and programs stripped.
set(CPACK_STRIP_FILES ON)
# The package's files are dated by the tree's last commit, or outside a git
# checkout by the tree's top file.
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                  OUTPUT_VARIABLE CPACK_VX_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(NOT CPACK_VX_SOURCE_DATE_EPOCH)
  file(TIMESTAMP ${CMAKE_SOURCE_DIR}/CMakeLists.txt CPACK_VX_SOURCE_DATE_EPOCH "%s" UTC)
endif()
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/install/CPackOptions.cmake)
include(CPack)

# libvxgraphs.so, the library: the subsystem folders at the top of the tree
# make one static area, vxlib, whose objects form the shared library on top of
# libvxplatform.so.  Only the VX* exports are visible.
set(VX_LIBRARY_DIRS frame api render graph2d/model graph2d/layout graph2d/plot graph2d/annot
    graph2d/interact charts/graph charts/sgraph charts/pgraph charts/pie charts/graph3d output ui
    resources)
pkg_check_modules(VXLIB_DEPS REQUIRED IMPORTED_TARGET libpng libjpeg zlib)

vx_area_sources(vxlib_sources ${VX_LIBRARY_DIRS})
add_library(vxlib STATIC ${vxlib_sources})
set_target_properties(vxlib PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
target_include_directories(vxlib PUBLIC ${CMAKE_SOURCE_DIR}/include ${CMAKE_SOURCE_DIR})
target_link_libraries(vxlib PUBLIC vxplatform_static PkgConfig::VXLIB_DEPS)

vx_shared(vxgraphs AREAS vxlib PUBLIC vxplatform LIBS PkgConfig::VXLIB_DEPS)

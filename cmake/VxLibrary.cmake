# The library's areas, bottom to top: resources frame render graph2d/{model,layout,plot,annot,interact} charts/{kinds} charts output ui api
# Each folder is one static area linked only to the layer below it; the
# folders of one layer (comma-separated) sit side by side and include none of
# each other.  tests/layers checks every include against this list.
# libvxgraphs.so, on top of libvxplatform.so, is made of all their objects,
# with only the VX* exports visible.
set(VX_LIBRARY_LAYERS resources frame render graph2d/model graph2d/layout graph2d/plot graph2d/annot
    graph2d/interact
    "charts/graph,charts/sgraph,charts/pgraph,charts/pie,charts/graph3d" charts output ui api)
pkg_check_modules(VXLIB_DEPS REQUIRED IMPORTED_TARGET libpng libjpeg zlib)

set(VX_LIBRARY_AREAS "")
set(below vxplatform_static PkgConfig::VXLIB_DEPS)
foreach(layer IN LISTS VX_LIBRARY_LAYERS)
  string(REPLACE "," ";" folders "${layer}")
  set(layer_areas "")
  foreach(dir IN LISTS folders)
    string(REPLACE "/" "_" area "vxlib_${dir}")
    vx_area(${area} ${dir} ${below})
    set_target_properties(${area} PROPERTIES VISIBILITY_INLINES_HIDDEN ON)
    list(APPEND layer_areas ${area})
  endforeach()
  list(APPEND VX_LIBRARY_AREAS ${layer_areas})
  set(below ${layer_areas})
endforeach()

# The whole library as one archive, for test programs and benchmarks: its
# layers' members call one another through shared classes both ways, which
# one archive resolves in any order.
add_library(vxlib STATIC ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
foreach(area IN LISTS VX_LIBRARY_AREAS)
  target_sources(vxlib PRIVATE $<TARGET_OBJECTS:${area}>)
endforeach()
target_include_directories(vxlib PUBLIC ${CMAKE_SOURCE_DIR}/include ${CMAKE_SOURCE_DIR})
target_link_libraries(vxlib PUBLIC vxplatform_static PkgConfig::VXLIB_DEPS)

vx_shared(vxgraphs AREAS ${VX_LIBRARY_AREAS} PUBLIC vxplatform LIBS PkgConfig::VXLIB_DEPS)

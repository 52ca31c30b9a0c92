# libvxplatform.so's version script: the public C calls and what libvxgraphs.so
# takes from the layer (cmake/platform_exports.sh), read from the archives of
# the layer's areas and of the library's objects.
get_target_property(vx_platform_areas vxplatform_static INTERFACE_LINK_LIBRARIES)
set(vx_platform_archives "")
foreach(area IN LISTS vx_platform_areas)
  list(APPEND vx_platform_archives $<TARGET_FILE:${area}>)
endforeach()
set(vx_platform_map ${CMAKE_BINARY_DIR}/vxplatform.map)
add_custom_command(OUTPUT ${vx_platform_map}
                   COMMAND sh ${CMAKE_SOURCE_DIR}/cmake/platform_exports.sh ${vx_platform_map}
                           ${CMAKE_SOURCE_DIR}/include $<TARGET_FILE:vxlib> -- ${vx_platform_archives}
                   DEPENDS ${CMAKE_SOURCE_DIR}/cmake/platform_exports.sh vxlib ${vx_platform_areas}
                   COMMENT "Listing what libvxplatform.so exports" VERBATIM)
add_custom_target(vxplatform_exports DEPENDS ${vx_platform_map})
add_dependencies(vxplatform vxplatform_exports)

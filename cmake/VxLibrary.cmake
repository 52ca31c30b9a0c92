# libvxgraphs.so, the library: one area per subsystem folder (frame/, api/,
# render/, graph2d/..., charts/..., output/, ui/, resources/), added here as
# the folders arrive.  Only the VX* exports are visible.
set(VX_LIBRARY_AREAS "")

vx_shared(vxgraphs ${VX_LIBRARY_AREAS})
set_target_properties(vxgraphs PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
target_link_libraries(vxgraphs PUBLIC vxplatform)

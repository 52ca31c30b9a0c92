# Read by cpack: a package made twice from one tree is the same package, its
# files dated by the tree (see VxInstall.cmake) rather than by the time of packing.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} ${CPACK_VX_SOURCE_DATE_EPOCH})
endif()

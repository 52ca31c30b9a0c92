# Each area of the code is a static library made of every source file in its
# folder, so a new file needs no build edit; the shipped shared libraries are
# made of the areas' objects, and tests link the areas statically.

# vx_area(NAME DIR [DEPS ...]): static library NAME from DIR/*.cpp.  Its
# names stay inside the shared library it ends up in unless declared exported.
function(vx_area name dir)
  vx_area_sources(sources ${dir})
  add_library(${name} STATIC ${sources})
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden)
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/include ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# vx_area_sources(OUT DIRS...): the sources of the folders, or a placeholder.
function(vx_area_sources out)
  set(sources "")
  foreach(dir IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.c)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# vx_shared(NAME AREAS areas... [PUBLIC libs...] LIBS libs... [EXPORTS map]): shared library
# holding the whole of each area, linked against LIBS, and against PUBLIC ones
# that its hosts link too (an area's archive adds nothing there: its symbols
# are all in already, only its own dependencies come along).  Its file carries
# the project's version, its SONAME the major one.  It exports what the version
# script EXPORTS names, by default cmake/NAME.map.
function(vx_shared name)
  cmake_parse_arguments(ARG "" "EXPORTS" "AREAS;PUBLIC;LIBS" ${ARGN})
  add_library(${name} SHARED ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  foreach(area IN LISTS ARG_AREAS)
    target_sources(${name} PRIVATE $<TARGET_OBJECTS:${area}>)
  endforeach()
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_LIBS})
  # A symbol missing from a shared library shows at build time, not when a host loads it.
  set(exports ${CMAKE_SOURCE_DIR}/cmake/${name}.map)
  if(ARG_EXPORTS)
    set(exports ${ARG_EXPORTS})
  endif()
  target_link_options(${name} PRIVATE -Wl,--no-undefined -Wl,--version-script=${exports})
  set_target_properties(${name} PROPERTIES LINK_DEPENDS ${exports} VERSION ${PROJECT_VERSION}
                                           SOVERSION ${PROJECT_VERSION_MAJOR})
  target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${CMAKE_SOURCE_DIR}/include>)
endfunction()

# vx_tests(NAME DIR LIBS...): one GoogleTest program from DIR/*.cpp.
# vx_tests(NAME DIR RECURSE LIBS...): the same with the sources of DIR's subfolders.
function(vx_tests name dir)
  set(glob GLOB)
  if(ARGV2 STREQUAL "RECURSE")
    set(glob GLOB_RECURSE)
    list(POP_FRONT ARGN)
  endif()
  file(${glob} sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "VX_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

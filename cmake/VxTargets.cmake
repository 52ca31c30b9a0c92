# Each area of the code is a static library made of every source file in its
# folder, so a new file needs no build edit; the shipped shared libraries are
# made of the areas' objects, and tests link the areas statically.

# vx_area(NAME DIR [DEPS ...]): static library NAME from DIR/*.cpp.
function(vx_area name dir)
  vx_area_sources(sources ${dir})
  add_library(${name} STATIC ${sources})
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

# vx_shared(NAME AREAS areas... LIBS libs...): shared library holding the whole
# of each area, linked against LIBS (an area's archive adds nothing there: its
# symbols are all in already, only its own dependencies come along).
function(vx_shared name)
  cmake_parse_arguments(ARG "" "" "AREAS;LIBS" ${ARGN})
  add_library(${name} SHARED ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  foreach(area IN LISTS ARG_AREAS)
    target_sources(${name} PRIVATE $<TARGET_OBJECTS:${area}>)
  endforeach()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  # A symbol missing from a shared library shows at build time, not when a host loads it.
  target_link_options(${name} PRIVATE -Wl,--no-undefined)
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/include)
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

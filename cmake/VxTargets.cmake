# Each area of the code is a static library made of every source file in its
# folder, so a new file needs no build edit; the shipped shared libraries are
# made of the areas' objects, and tests link only the areas they exercise.

# vx_area(NAME DIR [DEPS ...]): static library NAME from DIR/*.cpp.
function(vx_area name dir)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c)
  if(NOT sources)
    set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/include ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# vx_shared(NAME AREAS...): shared library holding the whole of each area.
function(vx_shared name)
  add_library(${name} SHARED ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  foreach(area IN LISTS ARGN)
    target_sources(${name} PRIVATE $<TARGET_OBJECTS:${area}>)
  endforeach()
  # The areas' own dependencies; their archives add nothing, every symbol is in already.
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/include)
endfunction()

# vx_tests(NAME DIR LIBS...): one GoogleTest program from DIR/*.cpp.
function(vx_tests name dir)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "VX_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

# Shared compile settings: warnings on and clean for everything we write.
add_library(sr_options INTERFACE)
target_compile_options(sr_options INTERFACE -Wall -Wextra -Wpedantic -Werror=return-type)
# g++ 12 at -O2 reports overlaps and overflows inside std::string and std::vector that cannot
# happen (GCC bugs 105329 and 106199): those two checks are off for that compiler only.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(sr_options INTERFACE -Wno-restrict -Wno-stringop-overflow)
endif()
target_include_directories(sr_options INTERFACE ${CMAKE_SOURCE_DIR})
target_compile_definitions(sr_options INTERFACE SR_SOURCE_DIR="${CMAKE_SOURCE_DIR}")

# sr_library(name SOURCES... LIBS ...): one static library per folder.
function(sr_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC sr_options ${ARG_LIBS})
endfunction()

# sr_test(name SOURCES... LIBS ... [LABELS ...]): one GoogleTest program, its tests registered
# with ctest under the labels given (`ctest -L label` picks them).
function(sr_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE sr_options GTest::gmock GTest::gtest_main ${ARG_LIBS})
  include(GoogleTest)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "SR_DATA_DIR=${CMAKE_SOURCE_DIR}/data"
                                  LABELS "${ARG_LABELS}")
endfunction()

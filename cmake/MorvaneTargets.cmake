# Helpers shared by the library, test and benchmark folders.

# A library made of every source below its folder.
function(morvane_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  set_target_properties(${name} PROPERTIES UNITY_BUILD ${MORVANE_UNITY_BUILD} UNITY_BUILD_BATCH_SIZE 16)
endfunction()

# One GoogleTest executable for the test files of one folder (an area).
function(morvane_test_area name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
  if(MORVANE_TEST_FILTER)
    list(FILTER sources INCLUDE REGEX "${MORVANE_TEST_FILTER}")
  endif()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
  # Tests read committed data (resources, fixtures) from the source tree.
  target_compile_definitions(${name} PRIVATE MORVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

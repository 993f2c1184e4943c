# Tests of reading measured points and fitting the windows' curves to them; included from tests/CMakeLists.txt.
add_executable(measurement_tests
  ${CMAKE_CURRENT_LIST_DIR}/measurements/measurement_table_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/measurements/curve_fit_test.cpp
)
target_link_libraries(measurement_tests PRIVATE velorin_measurements velorin_slit_fit velorin_polarization_fit GTest::gtest_main)
velorin_add_gtests(measurement_tests)

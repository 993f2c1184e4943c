# Tests of the two animated windows' models and layouts, and of the clock they share; included from tests/CMakeLists.txt.
add_executable(wave_model_tests
  ${CMAKE_CURRENT_LIST_DIR}/standing_waves/standing_waves_model_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/radar_doppler/radar_doppler_model_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/standing_waves/standing_waves_layout_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/radar_doppler/radar_doppler_layout_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/common/tick_clock_test.cpp
)
target_link_libraries(wave_model_tests PRIVATE
  velorin_standing_waves_model
  velorin_radar_doppler_model
  velorin_standing_waves_layout
  velorin_radar_doppler_layout
  GTest::gtest_main
)
velorin_add_gtests(wave_model_tests)

# Tests of the Qt-free models and layouts of the diffraction and polarization windows.
# Included from tests/CMakeLists.txt.
add_executable(diffraction_model_tests
  ${CMAKE_CURRENT_LIST_DIR}/diffraction/diffraction_model_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/diffraction/diffraction_layout_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/diffraction/slit_extrema_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/single_slit/single_slit_model_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/double_slit/double_slit_model_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/polarization/polarization_model_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/polarization/polarization_layout_test.cpp
)
target_link_libraries(diffraction_model_tests PRIVATE
  velorin_single_slit_model
  velorin_double_slit_model
  velorin_polarization_model
  velorin_diffraction_layout
  velorin_polarization_layout
  GTest::gtest_main
)
velorin_add_gtests(diffraction_model_tests)

velorin_gui_test(kept_curves_tests ${CMAKE_CURRENT_LIST_DIR}/common/kept_curves_test.cpp)
find_package(Qt6 REQUIRED COMPONENTS Test)
target_link_libraries(kept_curves_tests PRIVATE velorin_export Qt6::Test Qt6::Svg)

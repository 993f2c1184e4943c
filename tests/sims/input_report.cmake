velorin_gui_test(input_report_tests ${CMAKE_CURRENT_LIST_DIR}/common/input_report_test.cpp)

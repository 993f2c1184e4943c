velorin_gui_test(animation_steps_tests ${CMAKE_CURRENT_LIST_DIR}/common/animation_steps_test.cpp)

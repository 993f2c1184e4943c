# The slit windows' fast pass against the literal computation; also run on a
# high-density screen (tests/CMakeLists.txt).
velorin_gui_test(slit_pass_tests ${CMAKE_CURRENT_LIST_DIR}/diffraction/fast_pass_test.cpp)
target_link_libraries(slit_pass_tests PRIVATE velorin_readout)

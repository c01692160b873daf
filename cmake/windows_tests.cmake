# One Windows test program, run whole under Wine: the tests of what Windows does its own way (its
# file services) and of the high-score file that relies on them.
find_package(GTest REQUIRED)
file(GLOB POO_WINDOWS_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/wine/*_test.cpp)
# The folder listing the kept replays use, the same test as on the other systems.
list(APPEND POO_WINDOWS_TESTS ${CMAKE_SOURCE_DIR}/tests/platform/folder_files_test.cpp)
add_executable(test_windows ${POO_WINDOWS_TESTS})
target_link_libraries(test_windows PRIVATE poo_game poo_platform_headless GTest::gtest_main)

# The scenario runner's own tests: scenario texts run in memory, with the
# failure messages they must give pinned. Included from tests/CMakeLists.txt
# once scenario_driver is defined.
file(GLOB DRIVER_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/driver_tests/*.cpp)
require_tests("scenario driver tests (driver_tests/*.cpp)" ${DRIVER_TEST_SOURCES})
add_executable(driver_tests ${DRIVER_TEST_SOURCES})
target_link_libraries(driver_tests PRIVATE scenario_driver GTest::gtest GTest::gtest_main)
gtest_discover_tests(driver_tests DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES)

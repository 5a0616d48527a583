velkaro_precompiled(velkaro_test_pch PrecompiledTests.h)
target_link_libraries(velkaro_test_pch PRIVATE GTest::gmock)

# Tests find the checkout through this file: a path compiled into them would keep work trees from sharing the cache.
file(WRITE ${PROJECT_BINARY_DIR}/source-folder.txt ${PROJECT_SOURCE_DIR})

velkaro_sources(sources tests/support EXCLUDE "/TestMain\\.cpp$")
add_library(velkaro_test_support STATIC EXCLUDE_FROM_ALL ${sources})
target_include_directories(velkaro_test_support PUBLIC tests)
target_link_libraries(velkaro_test_support PUBLIC velkaro_main GTest::gmock PkgConfig::PLATFORM PkgConfig::BACKEND)
target_precompile_headers(velkaro_test_support REUSE_FROM velkaro_test_pch)
set_target_properties(velkaro_test_pch PROPERTIES EXCLUDE_FROM_ALL ON)

# What the game's memory is measured against, in a process of its own.
add_executable(velkaro-empty-window EXCLUDE_FROM_ALL bench/empty_window/EmptyWindow.cpp)
target_link_libraries(velkaro-empty-window PRIVATE velkaro_platform PkgConfig::PLATFORM)

# A veteran's data folder for the real game, whose dragged lists are measured in its own window.
add_executable(velkaro-veteran EXCLUDE_FROM_ALL bench/veteran/Veteran.cpp)
target_link_libraries(velkaro-veteran PRIVATE velkaro_test_support)
target_precompile_headers(velkaro-veteran REUSE_FROM velkaro_test_pch)

velkaro_sources(sources bench EXCLUDE "^bench/(empty_window|veteran)/")
add_executable(velkaro-bench EXCLUDE_FROM_ALL ${sources})
# The waiting screens are also measured under another program's window.
find_package(X11 REQUIRED)
target_link_libraries(velkaro-bench PRIVATE velkaro_test_support benchmark::benchmark_main X11::X11)
add_dependencies(velkaro-bench content velkaro-empty-window velkaro-veteran)

velkaro_sources(sources tests/tour)
add_executable(velkaro-tour EXCLUDE_FROM_ALL ${sources})
target_link_libraries(velkaro-tour PRIVATE velkaro_test_support)
target_precompile_headers(velkaro-tour REUSE_FROM velkaro_test_pch)

if(NOT VELKARO_TESTS)
    return()
endif()

set(VELKARO_TEST_FILTER "" CACHE STRING "Build only the test sources whose path matches this expression")
velkaro_sources(sources tests EXCLUDE "^tests/(support|fuzz|tour)/")
if(VELKARO_TEST_FILTER)
    list(FILTER sources INCLUDE REGEX ${VELKARO_TEST_FILTER})
endif()
add_executable(velkaro-tests tests/support/TestMain.cpp ${sources})
target_link_libraries(velkaro-tests PRIVATE velkaro_test_support)
target_precompile_headers(velkaro-tests REUSE_FROM velkaro_test_pch)
# They read the baked content and start the backend's own program, so that building them alone, as for a run of a few
# of them, makes both.
add_dependencies(velkaro-tests velkaro-backend content)

include(GoogleTest)
# The veteran's home for the kill trial is made only when the soak asks for it.
gtest_discover_tests(velkaro-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 900
    TEST_FILTER -Monkey.LeavesAVeteranForTheRealGame)

add_test(NAME tools COMMAND Python3::Interpreter -B -m unittest discover -s ${PROJECT_SOURCE_DIR}/tests/tools)

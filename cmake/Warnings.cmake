# Our own targets build with the full warning set; library headers arrive as system includes.
function(gorvane_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Werror)
endfunction()

# A library of ours: sources from the folder, public include root at the repository top.
function(gorvane_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    gorvane_warnings(${name})
endfunction()

# A test program: links GoogleTest and registers each case with ctest.
function(gorvane_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE GORVANE_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/data"
                                               GORVANE_TEST_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
    gorvane_warnings(${name})
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

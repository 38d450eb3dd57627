# Our own targets build with the full warning set; library headers arrive as system includes.
function(gorvane_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Werror)
    # g++ 12 at -O3 reports overlapping copies inside std::string's own concatenation (a known false
    # positive of that compiler), which -Werror would turn into a failed release build.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(${target} PRIVATE -Wno-restrict)
    endif()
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
                                               GORVANE_TEST_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
                                               GORVANE_TEST_SOURCES="${PROJECT_SOURCE_DIR}/tests")
    gorvane_warnings(${name})
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

# A library made of every .cpp under the given folders, so several people can add files without
# touching the build; an interface library while the folders hold headers only.
function(gorvane_glob_library name)
    cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
    set(sources)
    foreach(dir ${ARG_DIRS})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    if(sources)
        gorvane_library(${name} SOURCES ${sources} DEPS ${ARG_DEPS})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    endif()
endfunction()

# One test program from every .cpp under the current test folder (and any extra DIRS).
function(gorvane_glob_test name)
    cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
    set(sources)
    foreach(dir ${CMAKE_CURRENT_SOURCE_DIR} ${ARG_DIRS})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    if(sources)
        gorvane_test(${name} SOURCES ${sources} DEPS ${ARG_DEPS})
    endif()
endfunction()

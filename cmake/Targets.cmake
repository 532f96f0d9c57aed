include(GoogleTest)

# tallowby_layer(<folder> [PUBLIC libs...] [PRIVATE libs...])
# Builds src/<folder> as tallowby_<folder>, on top of the layer declared before it.
function(tallowby_layer name)
    cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
    add_library(tallowby_${name} STATIC ${sources})
    target_include_directories(tallowby_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(tallowby_${name} PUBLIC ${TALLOWBY_TOP_LAYER} ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    set(TALLOWBY_TOP_LAYER tallowby_${name} PARENT_SCOPE)
endfunction()

# tallowby_tests(<folder> libs...)
# Builds tests/<folder> as the program tests-<folder>, with its cases labelled <folder> for CTest.
function(tallowby_tests name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${name}/*.cpp)
    add_executable(tests-${name} ${sources})
    target_include_directories(tests-${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(tests-${name} PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
    set(timeout 900)
    if(name STREQUAL stress)
        set(timeout 14400)  # Their long runs, under the sanitizers.
    endif()
    gtest_discover_tests(tests-${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES LABELS ${name} TIMEOUT ${timeout})
endfunction()

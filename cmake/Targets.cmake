# sources_in(<variable> <folder>...): every .cpp file below the folders.
function(sources_in variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${files} PARENT_SCOPE)
endfunction()

# precompile(<target> <header>): the target's sources start from a precompiled header of this folder. A header is
# compiled once for all the targets that name it, and holds system headers only. The ".sum" file stands in for it in
# ccache's keys, as the compiled header itself differs from checkout to checkout.
function(precompile target header)
    set(source ${PROJECT_SOURCE_DIR}/cmake/${header})
    set(pch ${PROJECT_BINARY_DIR}/${header}.pch)
    if(NOT TARGET ${header}-pch)
        get_directory_property(flags DIRECTORY ${PROJECT_SOURCE_DIR} COMPILE_OPTIONS)
        string(TOUPPER ${CMAKE_BUILD_TYPE} type)
        separate_arguments(optimisation UNIX_COMMAND ${CMAKE_CXX_FLAGS_${type}})
        add_custom_command(
            OUTPUT ${pch}
            COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fvisibility=hidden ${optimisation} ${flags}
                    -fpch-instantiate-templates -x c++-header ${source} -o ${pch} -MD -MF ${pch}.d
            COMMAND ${CMAKE_COMMAND} -E copy ${source} ${pch}.sum
            DEPFILE ${pch}.d)
        add_custom_target(${header}-pch DEPENDS ${pch})
    endif()
    add_dependencies(${target} ${header}-pch)
    target_compile_options(${target} PRIVATE "SHELL:-include-pch ${pch}")
endfunction()

# floor(<name> <source>...): one floor of the library.
function(floor name)
    add_library(${name} STATIC ${ARGN})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    precompile(${name} Standard.h)
endfunction()

# suite(<name> SOURCES <source>... LINKS <library>...): a test program that runs each of its cases in a process of its
# own, whether ctest runs them one by one or the program is run whole.
function(suite name)
    cmake_parse_arguments(PARSE_ARGV 1 suite "" "" "SOURCES;LINKS")
    add_executable(${name} ${suite_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${suite_LINKS} GTest::gmock test-main)
    precompile(${name} Testing.h)
    gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

# fuzzer(<name> [RUNS <count>] SOURCES <source>... LINKS <library>...): a libFuzzer program, which ctest runs briefly
# from the samples in tests/fuzz/seeds/<name>. It keeps no corpus, so that every run starts alike. Only SOURCES guide the
# search, so list the code under test among them.
function(fuzzer name)
    cmake_parse_arguments(PARSE_ARGV 1 fuzzer "" "RUNS" "SOURCES;LINKS")
    if(NOT DEFINED fuzzer_RUNS)
        set(fuzzer_RUNS 30000)
    endif()
    add_executable(fuzz-${name} ${fuzzer_SOURCES})
    target_compile_options(fuzz-${name} PRIVATE -fsanitize=fuzzer -include ${PROJECT_SOURCE_DIR}/cmake/Standard.h)
    target_link_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(fuzz-${name} PRIVATE ${fuzzer_LINKS})

    file(GLOB seeds CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/fuzz/seeds/${name}/*)
    list(JOIN seeds , seeds)
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/fuzz)
    add_test(NAME Fuzz.${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
             COMMAND fuzz-${name} -runs=${fuzzer_RUNS} -seed=1 -seed_inputs=${seeds}
                     -artifact_prefix=${PROJECT_BINARY_DIR}/fuzz/${name}-)
endfunction()

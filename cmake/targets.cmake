# Lets `target`, and whatever links it, include the headers of `folder` by their path from the project's root.
# The root itself is on no include path, so including a folder that a target does not link fails to compile.
function(kalvo_expose_folder target folder)
    file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${folder})
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    cmake_path(GET path PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${folder} ${root}/${path} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# kalvo_library(<target> [FOLDER <folder>] [TYPE <STATIC|SHARED|OBJECT>] [LINKS <target>...])
# Makes a library, static by default, of all sources in and below a folder, the current one by default.
function(kalvo_library target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER;TYPE" "LINKS")
    get_filename_component(folder "./${arg_FOLDER}" ABSOLUTE)
    if(NOT arg_TYPE)
        set(arg_TYPE STATIC)
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    add_library(${target} ${arg_TYPE} ${sources})
    set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
    target_link_libraries(${target} PUBLIC ${arg_LINKS})
    kalvo_expose_folder(${target} ${folder})
endfunction()

# kalvo_test(<target> [FOLDER <folder>] LINKS <target>...)
# Makes a test program of all sources in and below a folder, the current one by default.
function(kalvo_test target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER" "LINKS")
    get_filename_component(folder "./${arg_FOLDER}" ABSOLUTE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${arg_LINKS} GTest::gmock GTest::gtest_main)
    # Optimising the tests' own code would double the build time and show nothing more.
    target_compile_options(${target} PRIVATE -O0)
    kalvo_expose_folder(${target} ${folder})
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 300)
endfunction()

# What every target of ours shares.
add_library(velkaro_common INTERFACE)
target_include_directories(velkaro_common INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
target_link_libraries(velkaro_common INTERFACE fmt::fmt nlohmann_json::nlohmann_json Threads::Threads)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "")

# velkaro_precompiled(<name> <header>): a precompiled header for other targets to reuse.
function(velkaro_precompiled name header)
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
    target_link_libraries(${name} PRIVATE velkaro_common)
    target_precompile_headers(${name} PRIVATE <cmake/${header}>)
endfunction()

velkaro_precompiled(velkaro_pch Precompiled.h)

# velkaro_sources(<variable> <folder> [EXCLUDE <regex>]): the sources below a folder, so that no list names them.
function(velkaro_sources variable folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" EXCLUDE "")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${folder}/*.cpp)
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    set(${variable} ${sources} ${PROJECT_BINARY_DIR}/Empty.cpp PARENT_SCOPE)
endfunction()

function(velkaro_library name folder)
    velkaro_sources(sources ${folder} ${ARGN})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC velkaro_common)
    target_precompile_headers(${name} REUSE_FROM velkaro_pch)
endfunction()

function(velkaro_program name)
    add_executable(${name} ${ARGN})
    target_compile_definitions(${name} PRIVATE VELKARO_VERSION="${PROJECT_VERSION}")
endfunction()

# velkaro-fuzz: libFuzzer over everything that reads outside input. Only the readers are compiled again, with coverage;
# the linker prefers them to their copies in the libraries.
file(GLOB LIBFUZZER /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-${CMAKE_SYSTEM_PROCESSOR}.a)
if(NOT LIBFUZZER)
    return()
endif()
list(GET LIBFUZZER -1 LIBFUZZER)

file(GLOB readers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
    backend/Envelope.cpp backend/Params.cpp backend/actions/*.cpp
    src/framework/zngameengine/models/adapters/*.cpp
    src/framework/zngameengine/models/savegame/Savegame*.cpp
    src/library/localization/TextTemplates.cpp
    src/platform/storage/Zip.cpp
    src/platform/timeline/*.cpp)
set(covered velkaro_fuzzed_readers)
add_library(${covered} OBJECT EXCLUDE_FROM_ALL ${readers})
target_compile_options(${covered} PRIVATE -fsanitize-coverage=trace-pc)
target_link_libraries(${covered} PRIVATE velkaro_common PkgConfig::PLATFORM PkgConfig::BACKEND)

velkaro_sources(sources tests/fuzz)
add_executable(velkaro-fuzz EXCLUDE_FROM_ALL ${sources})
target_link_libraries(velkaro-fuzz PRIVATE ${covered} velkaro_test_support ${LIBFUZZER})
target_link_options(velkaro-fuzz PRIVATE LINKER:--wrap=__sanitizer_cov_trace_pc)
add_dependencies(velkaro-fuzz content)

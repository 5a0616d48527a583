#include <gmock/gmock.h>

// The font configuration keeps its tables for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// The leak check reads the thread-local blocks that it saw handed out, and its record of them goes wrong for those of
// the libraries that the graphics driver loads: at times it held a block at a bogus address and the check failed on
// it. Without that record it still reads the thread-local storage of every library that the program starts with.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}

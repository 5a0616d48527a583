/*
 * Sets the folder for the pictures, then runs the legs.
 */
#include "tour/Tour.h"

#include <iostream>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has removed its own flags by now, so only the folder may remain.
    if (argc != 2) {
        std::cerr << "Usage: velkaro-tour FOLDER [--gtest_filter='*Match/es_*']\n";
        return 2;
    }
    velkaro::Tour::folder() = std::filesystem::absolute(argv[1]);
    return RUN_ALL_TESTS();
}

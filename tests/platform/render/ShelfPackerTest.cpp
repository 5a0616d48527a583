/*
 * Checks the packer from outside, by the places it gives out and takes back. One test keeps its
 * own list of what is placed and holds the packer's answers against it under random adding and
 * removing; the other takes a small area through steps that can be worked out by hand. A place
 * that add returns is what remove needs later, so both hold on to it.
 */
#include "platform/render/ShelfPacker.h"

#include <gtest/gtest.h>
#include <random>

namespace velkaro {

namespace {

struct Placed {
    ShelfPacker::Place place;
    int width;
    int height;

    // Strict comparisons let neighbours touch: a width of 60 at x 0 and a place at x 60 don't
    // overlap.
    bool overlaps(const Placed& other) const {
        return place.x < other.place.x + other.width && other.place.x < place.x + width &&
               place.y < other.place.y + other.height && other.place.y < place.y + height;
    }
};

TEST(ShelfPacker, PlacesApartAndTakesEverythingBackUnderChurn) {
    constexpr int SIDE = 256;
    ShelfPacker packer(SIDE, SIDE);
    std::mt19937 random(7);
    std::vector<Placed> placed;
    int refusals = 0;
    for (int step = 0; step < 5000; ++step) {
        if (!placed.empty() && random() % 3 == 0) {
            const auto gone = placed.begin() + static_cast<std::ptrdiff_t>(random() % placed.size());
            // Must come before the erase, which invalidates the iterator.
            packer.remove(gone->place);
            placed.erase(gone);
            continue;
        }
        // Braces evaluate from left to right, so the width draws its random number before the
        // height and the fixed seed repeats the same run.
        const Placed wanted{{}, 1 + static_cast<int>(random() % 60), 1 + static_cast<int>(random() % 40)};
        const auto place = packer.add(wanted.width, wanted.height);
        if (!place) {
            ++refusals;
            continue;
        }
        const Placed added{*place, wanted.width, wanted.height};
        ASSERT_TRUE(added.place.x >= 0 && added.place.y >= 0 && added.place.x + added.width <= SIDE &&
                    added.place.y + added.height <= SIDE);
        for (const Placed& other : placed)
            ASSERT_FALSE(added.overlaps(other)) << step;
        placed.push_back(added);
    }
    EXPECT_GT(refusals, 0) << "The area never filled up";

    for (const Placed& gone : placed)
        packer.remove(gone.place);
    EXPECT_TRUE(packer.isEmpty());
    // Fits only if the freed shelves have become one area again.
    EXPECT_EQ(packer.add(SIDE, SIDE), (ShelfPacker::Place{0, 0}));
}

TEST(ShelfPacker, AnEmptiedShelfTakesLowerOnesAndStrangersAreRefused) {
    ShelfPacker packer(100, 64);
    const auto top = packer.add(100, 32);
    const auto bottom = packer.add(100, 32);
    EXPECT_FALSE(packer.add(1, 1));
    packer.remove(*top);
    // The free shelf becomes two lower ones, one below the other.
    EXPECT_EQ(packer.add(60, 10), (ShelfPacker::Place{0, 0}));
    EXPECT_EQ(packer.add(60, 10), (ShelfPacker::Place{0, 16}));
    EXPECT_EQ(packer.add(40, 16), (ShelfPacker::Place{60, 0}));
    // The shelf at 16 has 100 - 60 = 40 columns left.
    EXPECT_FALSE(packer.add(50, 16));

    // Both points lie inside occupied places, but neither is a corner that add returned.
    EXPECT_THROW(packer.remove({5, 0}), std::logic_error);
    EXPECT_THROW(packer.remove({0, 40}), std::logic_error);
    packer.remove(*bottom);
    EXPECT_THROW(packer.remove(*bottom), std::logic_error);
}

} // namespace

} // namespace velkaro

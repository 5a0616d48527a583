#pragma once

#include "platform/core/Geometry.h"
#include "platform/render/Color.h"
#include "platform/tween/Easing.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velkaro {

/// A value over the frames of a timeline. It has at least one key.
struct Track {
    struct Key {
        double frame;
        double value;
        /// The way to the next key; without one the value holds until then.
        std::optional<Easing> easing;
    };

    bool isConstant() const { return keys.size() == 1; }
    double valueAt(double frame) const;
    Color colorAt(double frame) const;

    std::vector<Key> keys;
};

/// Both ends are included.
struct FrameRange {
    bool contains(int frame) const { return frame >= first && frame <= last; }

    int first = 1;
    int last = 1;
};

/// A bundle's description, as docs/timelines.md defines it, with every reference checked and turned into an index.
struct TimelineDescription {
    struct Region {
        std::size_t atlas;
        /// In the atlas's pixels.
        Rectangle source;
        /// In stage units from the pivot.
        Rectangle destination;
    };

    struct Layer {
        enum class Kind { Picture, Clip, Group };

        Kind kind = Kind::Group;
        std::string name;
        std::optional<FrameRange> frames;
        Track x, y, rotation, scaleX, scaleY, alpha;
        bool isAdditive = false;

        /// A picture's: indexes into `regions`, and colours.
        Track region, tint;
        /// A clip's: an index into `reels`.
        std::size_t reel = 0;
        /// A group's.
        std::vector<Layer> layers;
        std::optional<Rectangle> clip;
    };

    /// One of the bundle's timelines.
    struct Reel {
        int frames = 1;
        Rectangle bounds;
        std::map<std::string, int, std::less<>> labels;
        std::map<std::string, FrameRange, std::less<>> sequences;
        std::vector<Layer> layers;
    };

    /// Throws `std::runtime_error`, which says what is wrong. Safe on any thread.
    static TimelineDescription parse(std::string_view text);

    double fps = 0;
    /// The pixels to a unit of the densest window that the atlases were made for; nothing when they are never shrunk.
    std::optional<double> density;
    std::vector<std::string> atlases;
    std::vector<Region> regions;
    std::vector<Reel> reels;
    std::size_t root = 0;
};

} // namespace velkaro

/*
 * Parses the JSON description of a bundle into plain structs and evaluates their tracks at a
 * frame. `parse` hands the file to a `Reader`, whose constructor first gives the region and
 * timeline names their places, so that a layer can refer to a timeline that stands further down.
 * `read` then fills the result in a fixed order: atlases before the regions that are checked
 * against them, and the reels before the walk from the root that counts objects. The first fault
 * throws, so no half-read description gets out. `valueAt` and `colorAt` share one search for the
 * keys around a frame.
 */
#include "platform/timeline/TimelineDescription.h"

#include "platform/core/Json.h"
#include "platform/core/Numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

using Layer = TimelineDescription::Layer;

constexpr int VERSION = 1;
constexpr double MAX_FPS = 240;
constexpr int MAX_FRAMES = 1'000'000;
constexpr std::size_t MAX_ATLASES = 32;
/// Of the objects in one clip, those of its nested clips included.
constexpr int MAX_OBJECTS = 20'000;
// Also what stops the walk through timelines that contain each other, which would otherwise
// recurse without end.
constexpr int MAX_DEPTH = 48;

// "hold" has no easing, which a key takes as keeping its value until the next one. An empty
// optional is therefore a valid entry here, and an unknown name has to be reported by throwing
// instead.
constexpr std::array<std::pair<std::string_view, std::optional<Easing>>, 10> EASINGS{{
    {"linear", easing::LINEAR},
    {"hold", std::nullopt},
    {"quadIn", easing::QUAD_IN},
    {"quadOut", easing::QUAD_OUT},
    {"quadInOut", easing::QUAD_IN_OUT},
    {"sineInOut", easing::SINE_IN_OUT},
    {"backIn", easing::BACK_IN},
    {"backOut", easing::BACK_OUT},
    {"bounceOut", easing::BOUNCE_OUT},
    {"elasticOut", easing::ELASTIC_OUT},
}};

void require(bool condition, const char* fault) {
    if (!condition)
        throw std::runtime_error(fault);
}

// Refuses infinities and NaN as well as missing values, so the range checks and divisions that
// follow work on finite numbers.
double number(const Json& value) {
    const auto read = json::number(value);
    require(read && std::isfinite(*read), "a number is missing");
    return *read;
}

// The length must match exactly: a rectangle with five numbers is refused just as one with three.
template <std::size_t Count> std::array<double, Count> numbers(const Json& list) {
    require(list.is_array() && list.size() == Count, "a list has the wrong length");
    std::array<double, Count> read{};
    std::ranges::transform(list, read.begin(), number);
    return read;
}

Rectangle rectangle(const Json& list) {
    const auto [x, y, width, height] = numbers<4>(list);
    require(width >= 0 && height >= 0, "a rectangle has a negative size");
    return {x, y, width, height};
}

// Leaves the order and the limits of the two ends to the caller; `reel` checks them for sequences.
FrameRange frameRange(const Json& list) {
    const auto [first, last] = numbers<2>(list);
    return {toInt(first), toInt(last)};
}

std::optional<Easing> easingNamed(const Json& name) {
    const auto text = json::text(name);
    for (const auto& [known, easing] : EASINGS)
        if (text == known)
            return easing;
    throw std::runtime_error("an easing is unknown");
}

// A bare value becomes one key at frame 1, which holds over the whole timeline. In a list each key
// is a frame, a value and perhaps an easing, with `usualEasing` standing in for a missing one.
// When `usualEasing` is empty, as for regions, a third element is ignored, because those values
// are indexes and nothing lies between them.
template <class ReadValue> Track track(const Json& source, ReadValue readValue, std::optional<Easing> usualEasing) {
    if (!source.is_array())
        return {{{1, readValue(source), std::nullopt}}};
    Track read;
    for (const Json& key : source) {
        require(key.is_array() && key.size() >= 2, "a key is malformed");
        const double frame = number(key[0]);
        // Equal frames may follow each other and make a jump: keys (10, 0) and (10, 5) give 5 from
        // frame 10 on. `stretchAt` searches by halves and so relies on this order.
        require(read.keys.empty() || frame >= read.keys.back().frame, "keys are out of order");
        read.keys.push_back(
            {frame, readValue(key[1]), usualEasing && key.size() > 2 ? easingNamed(key[2]) : usualEasing});
    }
    // `stretchAt` reads a key without asking whether there is one.
    require(!read.keys.empty(), "a track has no keys");
    return read;
}

Track numberTrack(const Json& layer, std::string_view name, double fallback) {
    if (!json::has(layer, name))
        return {{{1, fallback, std::nullopt}}};
    return track(json::member(layer, name), number, easing::LINEAR);
}

/// The places of an object's members, by name.
class Index {
public:
    // A name's place is the number of names before it. `Reader::read` appends regions and reels
    // while going through the same members in the same order, so the place is also the index in
    // those vectors; skipping or sorting entries there would make references point to the wrong
    // one.
    explicit Index(const Json& object) {
        for (const auto& [name, value] : json::members(object))
            _places.emplace(name, _places.size());
    }

    std::size_t operator[](const Json& name) const {
        const auto found = _places.find(json::text(name).value_or(""));
        if (found == _places.end())
            throw std::runtime_error(fmt::format("nothing is named \"{}\"", json::text(name).value_or("")));
        return found->second;
    }

private:
    std::map<std::string, std::size_t> _places;
};

// Good for one `read`, which moves the result out and leaves the object count as it is. It keeps
// only a reference to the file, which must outlive it.
class Reader {
public:
    explicit Reader(const Json& file)
        : _file(file), _regions(json::member(file, "regions")), _reels(json::member(file, "timelines")) {}

    TimelineDescription read() {
        // A missing version compares unequal too, and is refused.
        require(json::integer(_file, "version") == VERSION, "its version is unknown");
        _read.fps = number(json::member(_file, "fps"));
        require(_read.fps >= 1 && _read.fps <= MAX_FPS, "its frame rate is out of range");
        if (json::has(_file, "density")) {
            _read.density = number(_file["density"]);
            require(*_read.density > 0, "its density is not positive");
        }
        // `region` compares its atlas index with the length of this list, so it has to be filled
        // first.
        _read.atlases = json::texts(json::member(_file, "atlases"));
        require(_read.atlases.size() <= MAX_ATLASES, "it has too many atlases");
        for (const auto& [name, source] : json::members(json::member(_file, "regions")))
            _read.regions.push_back(region(source));
        for (const auto& [name, source] : json::members(json::member(_file, "timelines")))
            _read.reels.push_back(reel(source));
        _read.root = _reels[json::member(_file, "root")];
        // Comes last, since it follows clips into reels by index. The root's own layers are at
        // depth 0.
        countObjects(_read.reels[_read.root].layers, 0);
        return std::move(_read);
    }

private:
    TimelineDescription::Region region(const Json& source) const {
        // A missing index turns into -1, which the next check refuses.
        const int atlas = json::integer(source, "atlas").value_or(-1);
        require(atlas >= 0 && atlas < countOf(_read.atlases), "a region lies in no atlas");
        const Rectangle pixels = rectangle(json::member(source, "rect"));
        const auto [pivotX, pivotY] = numbers<2>(json::member(source, "pivot"));
        const double scale = number(json::member(source, "scale"));
        require(scale > 0, "a region's scale is not positive");
        // Dividing by the scale turns pixels into stage units, and the negated pivot puts the
        // pivot at the origin. A picture of 200 by 100 pixels with its pivot at (50, 20) and scale
        // 2 gets the destination (-25, -10, 100, 50).
        return {static_cast<std::size_t>(atlas),
                pixels,
                {-pivotX / scale, -pivotY / scale, pixels.width / scale, pixels.height / scale}};
    }

    TimelineDescription::Reel reel(const Json& source) const {
        TimelineDescription::Reel read;
        read.frames = json::integer(source, "frames").value_or(0);
        require(read.frames >= 1 && read.frames <= MAX_FRAMES, "a timeline's length is out of range");
        // Frames count from 1, so the last one equals the length.
        const FrameRange all{1, read.frames};
        read.bounds = rectangle(json::member(source, "bounds"));
        for (const auto& [name, frame] : json::members(json::member(source, "labels"))) {
            read.labels[name] = toInt(number(frame));
            require(all.contains(read.labels[name]), "a label lies outside its timeline");
        }
        for (const auto& [name, frames] : json::members(json::member(source, "sequences"))) {
            const FrameRange range = read.sequences[name] = frameRange(frames);
            require(range.first >= 1 && range.first <= range.last && range.last <= all.last,
                    "a sequence lies outside its timeline");
        }
        read.layers = layers(source);
        return read;
    }

    // Calls `layer`, which calls this again for a group, so groups are read to their full depth
    // here; clips only store an index and are not followed.
    std::vector<Layer> layers(const Json& holder) const {
        std::vector<Layer> read;
        for (const Json& source : json::elements(holder, "layers"))
            read.push_back(layer(source));
        return read;
    }

    Layer layer(const Json& source) const {
        Layer read;
        read.name = json::text(source, "name").value_or("");
        if (json::has(source, "frames"))
            read.frames = frameRange(source["frames"]);
        read.x = numberTrack(source, "x", 0);
        read.y = numberTrack(source, "y", 0);
        read.rotation = numberTrack(source, "rotation", 0);
        read.scaleX = numberTrack(source, "scaleX", 1);
        read.scaleY = numberTrack(source, "scaleY", 1);
        read.alpha = numberTrack(source, "alpha", 1);
        read.isAdditive = json::text(source, "blend") == "add";

        // Each test counts as 0 or 1, so the sum refuses both a layer with none of the three and
        // one with several. The branches below can then treat the last case as a group.
        require(json::has(source, "region") + json::has(source, "timeline") + json::has(source, "layers") == 1,
                "a layer is not exactly one of picture, clip and group");
        if (json::has(source, "region")) {
            read.kind = Layer::Kind::Picture;
            // A track holds doubles, so the index is stored as one; without easing it comes back
            // unchanged.
            const auto placeOf = [this](const Json& name) { return static_cast<double>(_regions[name]); };
            read.region = track(source["region"], placeOf, std::nullopt);
            read.tint = numberTrack(source, "tint", Colors::WHITE);
        } else if (json::has(source, "timeline")) {
            read.kind = Layer::Kind::Clip;
            read.reel = _reels[source["timeline"]];
        } else {
            read.layers = layers(source);
            if (json::has(source, "clip"))
                read.clip = rectangle(source["clip"]);
        }
        return read;
    }

    /// Walks what a clip would build, which also finds timelines that nest in a circle.
    void countObjects(const std::vector<Layer>& layers, int depth) {
        require(depth <= MAX_DEPTH, "its layers nest too deep");
        for (const Layer& layer : layers) {
            // Counts before descending, so clips that multiply each other stop at the limit rather
            // than being walked in full. A clip counts once for each use: two clips of a timeline
            // with three pictures make 2 + 2 * 3 = 8 objects.
            require(++_objects <= MAX_OBJECTS, "it has too many layers");
            // A picture passes its empty list, which still has to meet the depth check. Layers at
            // depths 0 to 47 therefore pass, and one at depth 48 is refused.
            countObjects(layer.kind == Layer::Kind::Clip ? _read.reels[layer.reel].layers : layer.layers, depth + 1);
        }
    }

    const Json& _file;
    Index _regions;
    Index _reels;
    // Filled step by step; `region` and `countObjects` read what earlier steps have put here.
    TimelineDescription _read;
    int _objects = 0;
};

// The values on both sides of a frame and the eased way between them. `share` may leave 0 to 1
// with a back or elastic easing.
struct Stretch {
    double from;
    double to;
    double share;
};

// Finds the first key after `frame` and the one before that. Ahead of the first key its value
// holds, and from the last key on the last value does. With linear keys at frames 1 and 11, frame
// 6 gives a share of 5 / 10 = 0.5.
Stretch stretchAt(const std::vector<Track::Key>& keys, double frame) {
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Track::Key::frame);
    const Track::Key& key = next == keys.begin() ? *next : *std::prev(next);
    if (next == keys.begin() || next == keys.end() || !key.easing)
        return {key.value, key.value, 0};
    // The divisor is above zero even where keys share a frame, because `next` lies strictly after
    // `frame` and `key` does not.
    return {key.value, next->value, (*key.easing)((frame - key.frame) / (next->frame - key.frame))};
}

} // namespace

double Track::valueAt(double frame) const {
    const auto [from, to, share] = stretchAt(keys, frame);
    return std::lerp(from, to, share);
}

// The values are packed colours, so they are mixed as colours; interpolating the whole number
// would let one channel run over into the next.
Color Track::colorAt(double frame) const {
    const auto [from, to, share] = stretchAt(keys, frame);
    return mixColors(toUint(from), toUint(to), share);
}

TimelineDescription TimelineDescription::parse(std::string_view text) {
    const auto file = json::parse(text);
    require(file.has_value(), "its description is no JSON");
    return Reader(*file).read();
}

} // namespace velkaro

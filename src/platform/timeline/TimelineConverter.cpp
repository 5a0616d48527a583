#include "platform/timeline/TimelineConverter.h"

#include "platform/core/Log.h"
#include "platform/render/DecodeBudget.h"
#include "platform/render/Picture.h"
#include "platform/render/Texture.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/FileSystem.h"
#include "platform/timeline/Timeline.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

constexpr std::uint64_t MAX_BUNDLE_BYTES = 128 << 20;
/// The baker leaves 2 clear pixels around each piece, so neighbours lie 4 apart: shrunk by no more than half, they
/// keep a clear pixel between them that neither the averaging nor the sampling of either reaches across.
constexpr double LEAST_SHARE = 0.5;
/// Pieces are drawn at any place and angle, so a page sampled at the window's own pixels would blur each by up to half
/// a pixel; with a fifth more pixels a side they look as sharp as the whole page but for the finest dots, at less than
/// three quarters of the memory that √2 times the pixels would take. A window as dense as the art's own, 1080 pixels
/// across, keeps all of it.
constexpr double HEADROOM = 1.2;

using Files = std::vector<zip::Entry>;
using Rereads = std::function<Reread(const zip::Entry&)>;

std::string_view baseName(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

zip::Entry* findByExtension(Files& files, std::string_view extension) {
    const auto found =
        std::ranges::find_if(files, [&](const zip::Entry& file) { return file.name.ends_with(extension); });
    return found == files.end() ? nullptr : &*found;
}

Reread rereadingEntry(Reread archive, std::string name) {
    return [archive = std::move(archive), name = std::move(name)]() -> std::optional<std::string> {
        const std::optional<std::string> bytes = archive();
        std::optional<Files> files = bytes ? zip::read(*bytes, MAX_BUNDLE_BYTES) : std::nullopt;
        const auto file = files ? std::ranges::find(*files, name, &zip::Entry::name) : Files::iterator();
        return files && file != files->end() ? std::optional(std::move(file->bytes)) : std::nullopt;
    };
}

const zip::Entry& atlasFile(const Files& files, const std::string& name) {
    const auto file = std::ranges::find(files, name, [](const zip::Entry& entry) { return baseName(entry.name); });
    if (file == files.end())
        throw std::runtime_error(fmt::format("its atlas {} is missing", name));
    return *file;
}

template <class F> void attempt(std::string& fault, F step) {
    try {
        step();
    } catch (const std::exception& error) {
        fault = error.what();
    }
}

} // namespace

/// Read and measured first, so that the pixels wait for their share of the decoding budget; decoded then.
struct TimelineConverter::Outcome {
    void read(Files bundle, Rereads rereadings);
    void decode(bool decodeNow);
    /// What an atlas made for a denser window than this one keeps of each side: the pixels that the window can show,
    /// and some to spare. Its regions stay in the whole atlas's pixels.
    double share() const;
    /// The most that the decoded pixels take at once.
    std::size_t pixelBytes() const;

    /// The window's pixels to a unit, or nothing.
    std::optional<double> shown;
    const char* report = ERROR;
    std::string fault;
    TimelineDescription description;
    Files files;
    Rereads rereads;
    std::vector<Picture> atlases;
};

void TimelineConverter::Outcome::read(Files bundle, Rereads rereadings) {
    files = std::move(bundle);
    rereads = std::move(rereadings);
    if (findByExtension(files, ".atf")) {
        report = ATF_LOAD_ERROR;
        throw std::runtime_error("its textures are compressed");
    }
    const zip::Entry* text = findByExtension(files, ".gaf");
    if (!text)
        throw std::runtime_error("no description can be read from it");

    description = TimelineDescription::parse(text->bytes);
    for (const std::string& name : description.atlases) {
        std::optional<Picture> measured = Picture::measure(atlasFile(files, name).bytes);
        if (!measured)
            throw std::runtime_error(fmt::format("its atlas {} is malformed", name));
        atlases.push_back(std::move(*measured));
    }
    for (const auto& [atlas, source, destination] : description.regions)
        if (source.x < 0 || source.y < 0 || source.right() > atlases[atlas].width ||
            source.bottom() > atlases[atlas].height)
            throw std::runtime_error("a region leaves its atlas");
}

void TimelineConverter::Outcome::decode(bool decodeNow) {
    const double kept = share();
    for (std::size_t index = 0; index < atlases.size(); ++index) {
        const zip::Entry& file = atlasFile(files, description.atlases[index]);
        std::optional<Picture> picture =
            Picture::readShrunk(file.bytes, decodeNow, rereads ? rereads(file) : Reread(), kept);
        if (!picture)
            throw std::runtime_error(fmt::format("its atlas {} is malformed", description.atlases[index]));
        atlases[index] = std::move(*picture);
    }
    files.clear();
    report = Event::COMPLETE;
}

double TimelineConverter::Outcome::share() const {
    if (!shown || !description.density || HEADROOM * *shown >= *description.density)
        return 1;
    return std::max(LEAST_SHARE, HEADROOM * *shown / *description.density);
}

std::size_t TimelineConverter::Outcome::pixelBytes() const {
    // Each atlas is decoded beside those already done.
    const double kept = share();
    std::size_t done = 0;
    std::size_t most = 0;
    for (const Picture& atlas : atlases) {
        most = std::max(most, done + atlas.decodingBytes(0, kept));
        done += atlas.keptBytes(0, kept);
    }
    return std::max(most, done);
}

void TimelineConverter::convertZip(std::string bytes, Reread reread) {
    convert([bytes = std::move(bytes), reread = std::move(reread)](Rereads& rereads) {
        if (reread && reread() == bytes)
            rereads = [reread](const zip::Entry& file) { return rereadingEntry(reread, file.name); };
        return zip::read(bytes, MAX_BUNDLE_BYTES).value_or(Files());
    });
}

void TimelineConverter::convertFolder(std::string url) {
    convert([url = std::move(url), fileSystem = runtime().files()](Rereads& rereads) {
        rereads = [fileSystem](const zip::Entry& file) { return fileSystem.rereading(file.name); };
        Files files;
        for (const std::string& file : fileSystem.list(url))
            if (auto bytes = fileSystem.read(file))
                files.push_back({file, std::move(*bytes)});
        return files;
    });
}

void TimelineConverter::convertFiles(Files files) {
    convert([files = std::move(files)](Rereads&) mutable { return std::move(files); });
}

void TimelineConverter::convert(std::function<Files(Rereads&)> readFiles) {
    const auto outcome = std::make_shared<Outcome>();
    outcome->shown = Picture::shownDensity();
    runtime().runInBackground(
        [outcome, readFiles = std::move(readFiles)] {
            attempt(outcome->fault, [&] {
                Rereads rereads;
                Files files = readFiles(rereads);
                outcome->read(std::move(files), std::move(rereads));
            });
        },
        [self = Ref(this), outcome] { self->decode(outcome); });
}

void TimelineConverter::decode(const std::shared_ptr<Outcome>& outcome) {
    if (!outcome->fault.empty() || isDisposed())
        return report(*outcome);
    const bool decodeNow = Picture::isShown();
    DecodeBudget::take(decodeNow ? outcome->pixelBytes() : 0,
                       [self = Ref(this), outcome, decodeNow](const DecodeBudget::Share& share) {
                           runtime().runInBackground(
                               [outcome, decodeNow] { attempt(outcome->fault, [&] { outcome->decode(decodeNow); }); },
                               [self, outcome, share] { self->report(*outcome); });
                       });
}

void TimelineConverter::report(Outcome& outcome) {
    if (isDisposed())
        return;
    if (outcome.fault.empty()) {
        std::vector<Ref<Texture>> atlases;
        // Regions count in pixels, and each has a scale of its own.
        for (Picture& picture : outcome.atlases)
            atlases.push_back(Texture::fromPicture(std::move(picture), 1));
        _timeline = make<Timeline>(std::move(outcome.description), atlases);
    } else {
        log::warning("The timeline bundle {} cannot be used: {}", _name, outcome.fault);
    }
    dispatchEventWith(outcome.report);
}

} // namespace velkaro

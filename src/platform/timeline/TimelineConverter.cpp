#include "platform/timeline/TimelineConverter.h"

#include "platform/core/Log.h"
#include "platform/render/Picture.h"
#include "platform/render/Texture.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/FileSystem.h"
#include "platform/timeline/Timeline.h"

#include <algorithm>

namespace velkaro {

namespace {

constexpr std::uint64_t MAX_BUNDLE_BYTES = 128 << 20;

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

Picture readAtlas(const Files& files, const std::string& name, bool decodeNow, const Rereads& rereads) {
    const auto file = std::ranges::find(files, name, [](const zip::Entry& entry) { return baseName(entry.name); });
    auto picture =
        file == files.end() ? std::nullopt : Picture::read(file->bytes, decodeNow, rereads ? rereads(*file) : Reread());
    if (!picture)
        throw std::runtime_error(fmt::format("its atlas {} is missing or malformed", name));
    return std::move(*picture);
}

} // namespace

struct TimelineConverter::Outcome {
    void read(Files files, bool decodeNow, const Rereads& rereads);

    const char* report = ERROR;
    std::string fault;
    TimelineDescription description;
    std::vector<Picture> atlases;
};

void TimelineConverter::Outcome::read(Files files, bool decodeNow, const Rereads& rereads) {
    if (findByExtension(files, ".atf")) {
        report = ATF_LOAD_ERROR;
        throw std::runtime_error("its textures are compressed");
    }
    const zip::Entry* text = findByExtension(files, ".gaf");
    if (!text)
        throw std::runtime_error("no description can be read from it");

    description = TimelineDescription::parse(text->bytes);
    for (const std::string& name : description.atlases)
        atlases.push_back(readAtlas(files, name, decodeNow, rereads));
    for (const auto& [atlas, source, destination] : description.regions)
        if (source.x < 0 || source.y < 0 || source.right() > atlases[atlas].width ||
            source.bottom() > atlases[atlas].height)
            throw std::runtime_error("a region leaves its atlas");
    report = Event::COMPLETE;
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
    runtime().runInBackground(
        [outcome, readFiles = std::move(readFiles), decodeNow = Picture::isShown()] {
            try {
                Rereads rereads;
                Files files = readFiles(rereads);
                outcome->read(std::move(files), decodeNow, rereads);
            } catch (const std::exception& error) {
                outcome->fault = error.what();
            }
        },
        [self = Ref(this), outcome] { self->report(*outcome); });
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

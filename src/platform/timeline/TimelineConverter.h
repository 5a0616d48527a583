#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/Zip.h"

#include <functional>

namespace velkaro {

class Timeline;

/// Turns a bundle into a `Timeline`, off the frame thread. Each conversion sends exactly one of `Event::COMPLETE`,
/// `ERROR` and `ATF_LOAD_ERROR`, never inside the call. It needs no holder meanwhile; disposing it drops the report.
class TimelineConverter final : public EventDispatcher {
public:
    static constexpr const char* ERROR = "error";
    /// The bundle has compressed textures, which this device cannot use.
    static constexpr const char* ATF_LOAD_ERROR = "atfLoadError";

    /// `name` stands for the bundle in the log.
    explicit TimelineConverter(std::string name) : _name(std::move(name)) {}

    /// When `reread` gives these bytes again, the atlases read the archive through it after a lost context, and keep
    /// no copies of their files.
    void convertZip(std::string bytes, Reread reread = {});
    void convertFolder(std::string url);
    void convertFiles(std::vector<zip::Entry> files);

    /// Empty until the conversion has completed.
    const Ref<Timeline>& timeline() const { return _timeline; }

private:
    struct Outcome;

    /// How a file of the bundle can be read again, if at all.
    using Rereads = std::function<Reread(const zip::Entry&)>;

    /// `readFiles` may say how its files can be read again.
    void convert(std::function<std::vector<zip::Entry>(Rereads&)> readFiles);
    void decode(const std::shared_ptr<Outcome>& outcome);
    void report(Outcome& outcome);

    std::string _name;
    Ref<Timeline> _timeline;
};

} // namespace velkaro

#pragma once

#include "platform/core/EventDispatcher.h"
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

    void convertZip(std::string bytes);
    void convertFolder(std::string url);
    void convertFiles(std::vector<zip::Entry> files);

    /// Empty until the conversion has completed.
    const Ref<Timeline>& timeline() const { return _timeline; }

private:
    struct Outcome;

    void convert(std::function<std::vector<zip::Entry>()> readFiles);
    void report(Outcome& outcome);

    std::string _name;
    Ref<Timeline> _timeline;
};

} // namespace velkaro

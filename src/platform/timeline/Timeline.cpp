/*
 * Holds a description with one texture per region, cut from the atlases in region order, so that
 * one index serves both lists. The clips share this content, so disposal only drops the timeline's
 * own hold on it, and a sequence added here reaches them at once.
 */
#include "platform/timeline/Timeline.h"

#include "platform/render/Texture.h"

#include <stdexcept>

namespace velkaro {

Timeline::Timeline(TimelineDescription description, const std::vector<Ref<Texture>>& atlases)
    : _content(std::make_shared<Content>(Content{std::move(description), {}})) {
    for (const TimelineDescription::Region& region : _content->description.regions)
        _content->textures.push_back(atlases.at(region.atlas)->part(region.source));
}

int Timeline::totalFrames() const {
    return root().frames;
}

void Timeline::addSequence(std::string name, int firstFrame, int lastFrame) {
    // Both ends belong to the sequence: of 40 frames, 1 to 40 passes, while 0 or 41 throws.
    if (firstFrame < 1 || lastFrame < firstFrame || lastFrame > totalFrames())
        throw std::invalid_argument("A sequence must lie within its timeline");
    root().sequences[std::move(name)] = {firstFrame, lastFrame};
}

const std::shared_ptr<Timeline::Content>& Timeline::content() const {
    if (!_content)
        throw std::logic_error("The timeline has been disposed");
    return _content;
}

void Timeline::onDispose() {
    _content.reset();
    Object::onDispose();
}

TimelineDescription::Reel& Timeline::root() const {
    TimelineDescription& description = content()->description;
    return description.reels[description.root];
}

} // namespace velkaro

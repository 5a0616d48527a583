#pragma once

#include "platform/core/Object.h"
#include "platform/timeline/TimelineDescription.h"

#include <memory>

namespace velkaro {

class Texture;

/// A converted bundle, from which clips are made. Its textures go once it and all of its clips have been disposed.
class Timeline final : public Object {
public:
    struct Content {
        TimelineDescription description;
        /// One for each region.
        std::vector<Ref<Texture>> textures;
    };

    Timeline(TimelineDescription description, const std::vector<Ref<Texture>>& atlases);

    /// These three throw once it is disposed.
    int totalFrames() const;
    /// Adds or replaces a sequence, also for the clips that exist. Throws for frames that the timeline lacks.
    void addSequence(std::string name, int firstFrame, int lastFrame);
    const std::shared_ptr<Content>& content() const;

private:
    void onDispose() override;
    TimelineDescription::Reel& root() const;

    std::shared_ptr<Content> _content;
};

} // namespace velkaro

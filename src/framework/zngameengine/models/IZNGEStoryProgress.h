#pragma once

#include <string_view>

namespace velkaro {

/// How far the player has come in the story. The savegame model implements it; without a savegame the answer is no.
class IZNGEStoryProgress {
public:
    /// Whether every chapter of the act has been won.
    virtual bool hasCompletedAct(std::string_view campaignId, std::string_view actId) const = 0;
    virtual bool hasCompletedChapter(std::string_view campaignId, std::string_view actId,
                                     std::string_view chapterId) const = 0;

protected:
    ~IZNGEStoryProgress() = default;
};

} // namespace velkaro

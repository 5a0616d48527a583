#pragma once

#include "platform/core/Fields.h"
#include "platform/core/Object.h"

#include <string>
#include <vector>

namespace velkaro {

class ZNGEGameVO;

/// The match in progress. It is saved from the kick-off until the backend has resolved it, so that a match which the
/// player leaves is settled at the next start.
class ZNGECurrentMatch : public Object {
public:
    struct Score {
        int userRes = 0;
        int rivalRes = 0;
        bool abandoned = false;
    };

    /// One of `ZNGEGameMode`. The ids that the mode does not use are empty.
    std::string gameMode;
    std::string campaignId;
    std::string actId;
    std::string chapterId;
    std::string eventId;
    std::vector<std::string> selectedHeroIds;
    /// One of `ZNGEGameResult`.
    std::string result;
    /// The chapter's wins at the kick-off, by which the backend knows a result that it has already counted. Negative
    /// when unknown.
    int winsBefore = -1;
    /// The id under which the backend resolves this match once, whichever attempt reaches it, and the revision of the
    /// savegame at the kick-off. A match stored without an id is resolved without one.
    std::string requestId;
    int basedOn = -1;
    /// The rival of an event match, as the savegame showed it at the kick-off.
    std::string rivalSavegameId;

    virtual Fields fields();

    /// Takes the global model's selection and the current lineup, and gives the match a request id of its own.
    virtual void init();
    virtual void update(const ZNGEGameVO&) {}
    virtual void finish(const ZNGEGameVO&) {}
    /// What a stored event match is settled with.
    virtual Score score() const { return {.userRes = 1}; }
};

} // namespace velkaro

#pragma once

#include "platform/core/Json.h"

#include <string>
#include <vector>

namespace velkaro {

/// The backend calls that may have changed the backend's part of a savegame while the device has not made its own half
/// of the change, kept across runs. Each carries a request id, by which the backend answers a repeat as it answered the
/// call the first time, without applying it again; so a call whose reply was lost is made once, whether the player
/// repeats it, or it is asked about at the next start.
class UnfinishedCalls {
public:
    struct Call {
        std::string requestId;
        std::string savegameId;
        /// What the device does, as in "consumePacket p3": the same operation repeated finds the same call.
        std::string key;
        /// Controller and action, as in "game" and "consumePacket".
        std::string controller;
        std::string action;
        /// The device's half of the change, as `ZNGEGameManager::completeCall` reads it.
        JsonBox completion;
        /// The backend could no longer tell whether it applied the call.
        bool isUnconfirmed = false;
    };

    /// The controllers of the calls kept.
    static constexpr const char* GAME = "game";
    static constexpr const char* PURCHASES = "purchases";
    static constexpr const char* SAVEGAMES = "savegames";

    /// So many are kept at most; the oldest goes first.
    static constexpr std::size_t MAX_CALLS = 64;

    /// The request id of the call that `key` names: that of the same operation when it is still unfinished, or a new
    /// one, noted before it is sent.
    static std::string open(const std::string& key, const std::string& savegameId, const std::string& controller,
                            const std::string& action, const Json& completion);
    /// The device has stored its half of the change, or the backend has not applied the call.
    static void close(const std::string& requestId);
    /// The backend cannot tell whether it applied the call; the note stays for a repeat of the same operation.
    static void markUnconfirmed(const std::string& requestId);
    /// Forgets the calls of a savegame whose halves are made otherwise.
    static void closeAll(const std::string& savegameId);
    /// Oldest first.
    static std::vector<Call> of(const std::string& savegameId);
};

} // namespace velkaro

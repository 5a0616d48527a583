#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Json.h"

namespace velkaro {

struct UserData;

/// Keeps the player's savegame on the device and on the backend. An operation calls one of its two handlers, once, and
/// a success hands on the document as it is now stored.
class ISavegameStorageStrategy {
public:
    /// Takes the user's first savegame, or creates one; the second argument of `onSuccess` says that it did.
    virtual void initFromUserData(const UserData& userData, Callback<const Json&, bool> onSuccess,
                                  Callback<> onError = {}) = 0;
    /// Fetches the backend's copy and reconciles it with the local one.
    virtual void load(Callback<const Json&> onSuccess, Callback<> onError) = 0;
    /// Stores locally; with `remoteSync` the changes also go to the backend.
    virtual void update(const Json& savegame, Callback<const Json&> onSuccess, Callback<> onError,
                        bool remoteSync = false) = 0;
    /// Takes a document from a backend reply as the last synchronised copy, keeping the local client part.
    virtual void updateFromServer(const Json& savegame, Callback<const Json&> onSuccess, Callback<> onError) = 0;
    /// Drops every local copy.
    virtual void clear() = 0;
    /// Whether the device holds a copy of some savegame.
    virtual bool hasLocalCopy() const = 0;
    /// Whether the device keeps refusing to store the copies, which then last only as long as this run.
    virtual bool isRefusedByTheDevice() const = 0;
    /// Whether changes of this device have been put together with another device's, which the player is to be told,
    /// since this was last asked.
    virtual bool takePlayedElsewhere() = 0;
    /// The revision of the last synchronisation and the device's id, as {"basedOn", "device"}.
    virtual Json callBasis() = 0;
    /// Fetches the backend's copy, puts this device's unsent changes over it, and counts as played elsewhere.
    virtual void catchUp(Callback<const Json&> onSuccess, Callback<> onError) = 0;

protected:
    ~ISavegameStorageStrategy() = default;
};

} // namespace velkaro

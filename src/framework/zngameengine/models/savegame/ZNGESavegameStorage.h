#pragma once

#include "framework/zngameengine/models/savegame/ZNGEObjectComparator.h"
#include "library/nubrix/ISavegameStorageStrategy.h"
#include "library/nubrix/Response.h"
#include "library/utils/ShareObjectStorage.h"
#include "platform/core/Object.h"

#include <set>

namespace velkaro {

class Nubrix;

/// Keeps two copies of the savegame on the device. The working copy has the backend's members as last received and the
/// newest client part. The last synchronised copy is a document just as the backend sent it, and only what differs
/// from it is uploaded. Stores are not queued, and may overlap.
class ZNGESavegameStorage : public Object, public ISavegameStorageStrategy {
public:
    /// So many writes refused one after another tell that it is no passing hitch.
    static constexpr int REFUSALS_IN_A_ROW = 2;
    static constexpr int DEVICE_ID_BYTES = 8;

    explicit ZNGESavegameStorage(Ref<Nubrix> nubrix, const std::string& storageKey = "savegame");

    void initFromUserData(const UserData& userData, Callback<const Json&, bool> onSuccess,
                          Callback<> onError = {}) override;
    void load(JsonCallback onSuccess, Callback<> onError) override;
    void update(const Json& saveGame, JsonCallback onSuccess, Callback<> onError, bool remoteSync = false) override;
    void updateFromServer(const Json& saveGame, JsonCallback onSuccess, Callback<> onError) override;
    void clear() override;
    bool hasLocalCopy() const override;
    bool isRefusedByTheDevice() const override { return _refusedWrites >= REFUSALS_IN_A_ROW; }
    bool takePlayedElsewhere() override;
    Json callBasis() override;
    void catchUp(JsonCallback onSuccess, Callback<> onError) override;

private:
    void create(JsonCallback onSuccess, Callback<> onError);
    void reconcile(const Json& remote, JsonCallback onSuccess, Callback<> onError);
    void synchronise(const Json& lastSynced, const Json& clientData, JsonCallback onSuccess, Callback<> onError,
                     int rebases = 0);
    /// After an update refused as out of date: fetches the newer document, puts this device's changes over it and
    /// sends them again.
    void catchUp(JsonCallback onSuccess, Callback<> onError, int rebases);
    /// Drops from the working copy's client part the heroes that the backend knows to be sold, and the copies of
    /// reserve heroes that it has paid for while its client part still holds them: another device's sales that `known`,
    /// the document on which the working client part was made (none when it is the backend's), did not list, and this
    /// device's own unless the client part `showsOwnSales`.
    void dropSoldHeroes(Json& working, const Json* known, bool showsOwnSales);
    Json changesToSend(const Json& lastSynced, const Json& clientData);
    void adopt(const Json& remote, bool keepsClientData, JsonCallback onSuccess, Callback<> onError);
    bool isOurs(const Json& document) const;
    /// Made once and kept on the device, so that the backend knows this device's writes from another's.
    const std::string& deviceId();
    /// Whether another device has written the client part of `remote` since `base`.
    bool isPlayedElsewhere(const Json& base, const Json& remote);
    /// The backend's document with this device's changes since `base` put over its client part.
    Json rebase(const Json& base, const Json& local, const Json& remote);
    /// Leaves out of `clientData` the heroes that this device made since `base` of reserve copies that another device
    /// used first, as `remote` tells, and takes back the evolutions that it bought with such copies.
    void giveWayToCopiesUsedElsewhere(Json& clientData, const Json& base, const Json& local, const Json& remote);
    /// Writes one of the copies, counting the device's refusals.
    void store(ShareObjectStorage& copy, const Json& document);
    /// Whether the working copy must give way to the backend's document, which it then no longer hides.
    bool mustGiveWay(const Json& local, const Json& remote);
    std::set<std::string> releasedHeroes() const;
    /// Notes the heroes that a store lets go of while the backend still holds them.
    void noteReleasedHeroes(const Json& lastSynced, const Json& clientData);
    /// Forgets those that the backend no longer holds.
    void forgetReleasedHeroes(const Json& remote);
    /// Keeps the backend's document as the last synchronised copy, and when this device took it.
    void takeSynced(const Json& remote);
    /// By this device's clock; not a number before the first.
    double takenAt() const;

    Ref<Nubrix> _nubrix;
    ZNGEObjectComparator _comparator;
    ShareObjectStorage _workingCopy;
    ShareObjectStorage _lastSyncedCopy;
    ShareObjectStorage _takenAt;
    /// The ids of heroes sold since the backend last took this device's client part. A stored client part that lacks
    /// any other hero of the backend's has lost it.
    ShareObjectStorage _releasedHeroes;
    ShareObjectStorage _device;
    std::string _deviceId;
    std::string _savegameId;
    int _storeCount = 0;
    int _refusedWrites = 0;
    int _synchronisationsInFlight = 0;
    /// Set when this device's own changes were put over another device's, until the player has been told.
    bool _isPlayedElsewhere = false;
    /// Members that were sent without an answer so far. The backend may hold either value, so they are sent again even
    /// when they have changed back.
    std::set<std::string> _unconfirmed;
};

} // namespace velkaro

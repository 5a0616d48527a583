#pragma once

#include "framework/zngameengine/assets/CustomAssetManager.h"

#include <set>

namespace velkaro {

/// The asset manager of the GUI and of each screen. The first file of a name wins, so downloads are enqueued before the
/// application's own files. Its sounds are in the sound manager from the end of loading until it is purged or disposed.
class ZNGECustomAssetManager : public CustomAssetManager {
public:
    /// The root under which screens look for each asset once more, without a closing "/"; none until start-up sets it.
    static std::optional<std::string> alternativeStorageAssetPath();
    static void setAlternativeStorageAssetPath(std::optional<std::string> url);

    void enqueue(const std::string& url) override;
    /// Gives none for what it does not queue under one name: a repeated name, a zip that is unpacked or missing, and a
    /// folder of the expansion file.
    std::optional<std::string> enqueueWithName(const std::string& url, const std::string& name = {}) override;
    void loadQueue(Callback<double> onProgress) override;

    /// The unpacked folder that stood in for the enqueued "<name>.zip".
    std::optional<std::string> getDirZipUncompressedByName(const std::string& name) const;
    bool isInExtensionFile(const std::string& url) const;

    /// Always throws: sounds are played by the sound manager, which knows the player's switches.
    [[noreturn]] void playSound(std::string_view name) const;

    void purgeQueue() override;
    void reset() override;

protected:
    void construct() override;
    virtual void onFinish();
    void loadRawAsset(const std::string& url, Callback<double> onProgress, Callback<RawAsset> onComplete) override;
    void getAlternativeAsset(const std::string& url, const RawAsset& asset, Callback<std::string> onComplete) override;

private:
    bool exists(const std::string& url) const;
    void enqueueExpansionFolder(const std::string& url);

    std::set<std::string> _enqueuedAssetsNames;
    std::map<std::string, std::string> _zipsUncompressed;
};

/// Holds the textures and sounds that all screens share.
ZNGECustomAssetManager& uiAssetManager();

} // namespace velkaro

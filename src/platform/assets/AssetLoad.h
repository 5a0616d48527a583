#pragma once

#include "platform/assets/AssetManager.h"

namespace velkaro {

/// One call of `loadQueue`: takes its files through the manager's steps, a few at a time, and stores what they hold.
class AssetManager::Load final : public Object {
public:
    Load(AssetManager& manager, std::vector<Queued> queue, Callback<double> onProgress);

    bool isLoaded() const { return _begun && _finished == _files.size(); }
    /// Reports 1.
    void complete();

private:
    struct File : Queued {
        double progress = 0;
        bool finished = false;
        RawAsset asset;
    };

    void construct() override;
    void onDispose() override;
    void loadMore();
    void load(std::size_t index, Callback<RawAsset> onLoaded);
    void offerReplacement(std::size_t index, const RawAsset& asset);
    void finish(std::size_t index, RawAsset asset);
    void reportProgress();
    void storeAllNamed(const std::string& name);
    /// Gives an atlas description back instead of storing it.
    std::optional<XmlElement> storeBytes(const File& file, std::string bytes);
    void storePicture(const File& file, Picture picture, const std::optional<XmlElement>& description);

    Weak<AssetManager> _manager;
    std::vector<File> _files;
    Callback<double> _onProgress;
    std::size_t _started = 0;
    std::size_t _finished = 0;
    bool _begun = false;
};

} // namespace velkaro

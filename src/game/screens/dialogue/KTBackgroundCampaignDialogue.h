#pragma once

#include "platform/display/Sprite.h"

namespace velkaro {

class AssetManager;
class ParallaxAccelerator;
class ZNGEActTemplate;

/// A backdrop of the dialogue screen. It builds itself when it first reaches the stage.
class KTBaseBackgroundDialogue : public Sprite {
public:
    virtual std::vector<std::string> requiredAssets() const = 0;

    /// Holds the required assets by then.
    Ref<AssetManager> assetManager;

protected:
    virtual void init() = 0;
    void onEnterStage() override;

private:
    bool _isBuilt = false;
};

/// An act's scenery, in three layers that follow the device's tilt.
class KTBackgroundCampaignDialogue final : public KTBaseBackgroundDialogue {
public:
    explicit KTBackgroundCampaignDialogue(Ref<ZNGEActTemplate> act) : _act(std::move(act)) {}

    std::vector<std::string> requiredAssets() const override;

private:
    enum class Edge { Top, Bottom };

    void init() override;
    void onDispose() override;
    void addLayer(const char* pattern, Edge edge, int level);

    Ref<ZNGEActTemplate> _act;
    Ref<ParallaxAccelerator> _parallax;
};

} // namespace velkaro

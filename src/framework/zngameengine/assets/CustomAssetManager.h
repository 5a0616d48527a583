#pragma once

#include "platform/assets/AssetManager.h"

namespace velkaro {

class DisplayObject;

/// What a `ParticleSystem` is made from.
struct ParticleSystemResource {
    std::shared_ptr<const XmlElement> configFile;
    Ref<Texture> texture;
};

/// An asset manager with default folders, which all instances share.
class CustomAssetManager : public AssetManager {
public:
    static constexpr const char* DEFAULT_PATH = "/assets/";
    static constexpr const char* DEFAULT_SOUNDS_PATH = "/assets/sounds/";
    static constexpr const char* DEFAULT_PICTURES_PATH = "/assets/pictures/";

    /// Setting the empty text brings the default back.
    static std::string path();
    static void setPath(std::string path);
    static std::string soundsPath();
    static void setSoundsPath(std::string path);
    static std::string picturesPath();
    static void setPicturesPath(std::string path);

    /// The name includes the folder.
    void enqueueAtlas(const std::string& atlasName);
    void enqueueParticleSystem(const std::string& name);
    void enqueuePicture(const std::string& name);
    void enqueueJson(const std::string& name);
    void enqueueSound(const std::string& name);

    /// Loads the queue, calls back, and has `view` send `Event::COMPLETE`. If the view has left the stage by then, the
    /// manager disposes itself instead.
    void load(const Ref<DisplayObject>& view, Callback<> callback = {});

    /// A missing name gives an empty entry.
    std::vector<Ref<Texture>> getTexturesByName(const std::vector<std::string>& names) const;
    ParticleSystemResource getParticleSystem(std::string_view name) const { return {getXml(name), getTexture(name)}; }
};

} // namespace velkaro

#pragma once

#include "platform/display/Sprite.h"

namespace velkaro {

class Image;
class ParticleSystem;
class Quad;
class Texture;
class Tween;
class TweenTimeline;
class ZNGECustomAssetManager;
class ZNGEHeroTemplate;
class ZNGETextField;

/// The reveal of one hero, over the whole stage: an entrance, a pose and an exit. Each stops the one before, which then
/// never calls back.
class KTOpenPacketAnimation final : public Sprite {
public:
    explicit KTOpenPacketAnimation(Ref<ZNGECustomAssetManager> assetManager);

    const Ref<ZNGEHeroTemplate>& data() const { return _data; }
    /// Playing throws until it has been set.
    void setData(Ref<ZNGEHeroTemplate> hero);
    /// The packet, which stands sealed, shaking, until the first hero bursts out of it. Without one, the first hero
    /// comes out of nothing.
    void setPacket(const Ref<Texture>& picture);

    void playEnterAnimation(double delay = 0, Callback<> callback = {});
    void playStaticAnimation();
    void playExitAnimation(Callback<> callback = {});

    /// Also during its delay.
    bool isPlayingEnterAnimation() const { return _state == State::Enter; }
    bool isPlayingStaticAnimation() const { return _state == State::Static; }
    bool isPlayingExitAnimation() const { return _state == State::Exit; }

private:
    enum class State { None, Enter, Static, Exit };

    Ref<ParticleSystem> addEmitter(std::string_view name, Point center);
    void addNameStrip(double stageWidth);
    Ref<Texture> bodyTexture() const;
    void hidePieces();
    TweenTimeline& begin(State state);
    Callback<> endingWith(Callback<> callback);

    Ref<ZNGECustomAssetManager> _assetManager;
    Ref<ZNGEHeroTemplate> _data;
    State _state = State::None;
    Ref<TweenTimeline> _timeline;

    Ref<Image> _rays;
    Ref<Quad> _glare;
    Ref<Image> _box;
    Ref<ParticleSystem> _backgroundParticles;
    Ref<Image> _packet;
    bool _sealed = false;
    Ref<Tween> _shaking;
    Ref<Image> _brightCopy;
    Ref<Image> _hero;
    Ref<ParticleSystem> _starParticles;
    Ref<Quad> _strip;
    Ref<ZNGETextField> _name;
    Ref<Sprite> _stars;
};

} // namespace velkaro

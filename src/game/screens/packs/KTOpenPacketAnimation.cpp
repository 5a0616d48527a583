/*
 * Plays the reveal of a hero as timelines over one fixed set of pieces, which the constructor
 * stacks from back to front. setData() fills in the hero's name, stars and body, and must come
 * before the play methods. Those go through begin(), which drops the running timeline and records
 * the new state. The entrance starts from hidePieces(), the pose sets the entrance's end values
 * itself, and the exit fades out what is there.
 */
#include "game/screens/packs/KTOpenPacketAnimation.h"

#include "framework/zngameengine/assets/ZNGEAssetsData.h"
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/models/templates/ZNGEHeroTemplate.h"
#include "framework/zngameengine/sound/ZNGESoundManager.h"
#include "framework/zngameengine/utils/StageLayoutUtils.h"
#include "game/gui/Pieces.h"
#include "platform/display/Filters.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Texture.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenTimeline.h"

#include <stdexcept>

namespace velkaro {

namespace {

constexpr const char* APPEAR_SOUND = "fx_AparecePersonajeCarta";

constexpr double BOX_RISE = 200;
constexpr double HERO_SCALE = 1.4;
constexpr double COPY_BRIGHTNESS = 0.8;
constexpr Size PLACEHOLDER_SIZE{150, 300};
constexpr Color PLACEHOLDER_COLOR = 0xFF0000;
constexpr double BACKGROUND_PARTICLES_TIME = 5;
/// The sealed packet rocks by this much either way, in radians, while the player waits for it to open.
constexpr double SHAKE_ANGLE = 0.06;
constexpr double SHAKE_SECONDS = 0.08;
constexpr double BURST_SCALE = 1.8;
constexpr double BURST_SECONDS = 0.3;

constexpr double STRIP_TOP = 50;
constexpr double STRIP_HEIGHT = 63;
constexpr double STRIP_ALPHA = 0.3;
constexpr double STARS_MARGIN = 20;
constexpr double STAR_STEP = 40;
/// On both sides of the name, so that it stays centred and clear of the stars.
constexpr double NAME_MARGIN = 156;

} // namespace

KTOpenPacketAnimation::KTOpenPacketAnimation(Ref<ZNGECustomAssetManager> assetManager)
    : _assetManager(std::move(assetManager)) {
    const Point stageSize = StageLayoutUtils::stageSize().value();
    const Point center = stageSize * 0.5;
    _rays = addCenteredImage(*this, textureOf(_assetManager.get(), "open_packet_bg"), center);
    // The glare lies above the rays and below everything added later, so at full strength it
    // whites out the rays but not the box or the hero.
    _glare = add<Quad>(stageSize.x, stageSize.y, Colors::WHITE);
    _box = addImage(*this, textureOf(_assetManager.get(), "open_packet_cajaazul"), {0, center.y - BOX_RISE});
    _backgroundParticles = addEmitter("background_particle", center);
    _packet = add<Image>();
    _packet->setPosition(center);
    _packet->setVisible(false);

    const auto heroContainer = add<Sprite>();
    heroContainer->setPosition(center);
    _brightCopy = heroContainer->add<Image>();
    _brightCopy->setFilter(brightnessFilter(COPY_BRIGHTNESS));
    _hero = heroContainer->add<Image>();

    _starParticles = addEmitter("star_particle", center);
    addNameStrip(stageSize.x);
    hidePieces();
}

Ref<ParticleSystem> KTOpenPacketAnimation::addEmitter(std::string_view name, Point center) {
    auto emitter = addParticles(*this, *_assetManager, name);
    if (emitter) {
        emitter->setEmitterX(center.x);
        emitter->setEmitterY(center.y);
    }
    return emitter;
}

void KTOpenPacketAnimation::addNameStrip(double stageWidth) {
    _strip = add<Quad>(stageWidth, STRIP_HEIGHT, Colors::BLACK);
    // Standing at the right edge, the strip is opened by a horizontal scale from 0 to -1, which
    // stretches it leftwards over the stage; the box at x 0 opens rightwards with a positive one.
    _strip->setPosition(stageWidth, STRIP_TOP);
    _strip->setAlpha(STRIP_ALPHA);
    _name = addText(*this, KTTextFormatConstants::FORMAT_ID_1,
                    {NAME_MARGIN, STRIP_TOP, stageWidth - 2 * NAME_MARGIN, STRIP_HEIGHT});
    _stars = add<Sprite>();
    _stars->setPosition(stageWidth - STARS_MARGIN, STRIP_TOP + STRIP_HEIGHT / 2);
}

void KTOpenPacketAnimation::setData(Ref<ZNGEHeroTemplate> hero) {
    _data = std::move(hero);
    _name->setText(_data->name);

    // The previous hero's stars go first, since the same object shows one hero after another. The
    // pivot is set once the new row is complete, as it depends on the row's width: three stars
    // start at 0, 40 and 80, and the row's right edge lands 20 from the stage's.
    _stars->disposeChildren();
    for (int star = 0; star < _data->tier->tier; ++star)
        addImage(*_stars, textureOf(_assetManager.get(), "estrella"), {star * STAR_STEP, 0});
    _stars->alignPivot(1, 0.5);

    const Ref<Texture> body = bodyTexture();
    for (const Ref<Image>& picture : {_hero, _brightCopy}) {
        showTexture(*picture, body);
        picture->alignPivot();
    }
}

void KTOpenPacketAnimation::setPacket(const Ref<Texture>& picture) {
    _sealed = static_cast<bool>(picture);
    _packet->setVisible(_sealed);
    if (!picture)
        return;
    showTexture(*_packet, picture);
    _packet->alignPivot();
    _packet->setAlpha(1);
    _packet->setScale(1);
}

Ref<Texture> KTOpenPacketAnimation::bodyTexture() const {
    const auto body =
        textureOf(_assetManager.get(),
                  ZNGEAssetsData::getAssetNameFromTemplate(ZNGEAssetsData::ASSETS_HERO_BODY_PATH, _data->id));
    return body ? body : Texture::fromColor(PLACEHOLDER_SIZE.width, PLACEHOLDER_SIZE.height, PLACEHOLDER_COLOR);
}

void KTOpenPacketAnimation::playEnterAnimation(double delay, Callback<> callback) {
    TweenTimeline& timeline = begin(State::Enter).delay(delay).onComplete(endingWith(std::move(callback)));
    hidePieces();
    _hero->setAlpha(1);
    if (_backgroundParticles)
        _backgroundParticles->start(BACKGROUND_PARTICLES_TIME);

    // Only the first entrance after setPacket() finds the packet sealed. The shake starts at once
    // and runs through the delay, while the burst belongs to the timeline and so waits for it,
    // then ends the shake.
    if (_sealed) {
        _sealed = false;
        _packet->setRotation(-SHAKE_ANGLE);
        _shaking =
            tween(this, _packet, SHAKE_SECONDS).rotation(SHAKE_ANGLE).repeat(Tween::FOR_EVER).yoyo().sideBySide();
        // The first hero bursts out of it, as it grows and fades.
        timeline.at(0, _packet, BURST_SECONDS).scale(BURST_SCALE).alpha(0).ease(easing::QUAD_OUT).onStart([this] {
            disposeAndClear(_shaking);
        });
    }
    timeline.at(0, _box, 0.3).scaleX(1).ease(easing::EXPO_OUT).onStart([] { soundManager().playSound(APPEAR_SOUND); });
    timeline.at(0, _strip, 0.3).scaleX(-1).ease(easing::EXPO_OUT);
    timeline.at(0.3, _hero, 0.25).scale(HERO_SCALE).ease(easing::SINE_OUT).onStart([this] {
        if (_starParticles)
            _starParticles->start();
    });
    timeline.at(0.5, _brightCopy, 0.3).scale(2).from(1).alpha(0.6).ease(easing::LINEAR);
    timeline.at(0.8, _brightCopy, 0.3).scale(2.6).alpha(0).ease(easing::LINEAR);
    timeline.at(0.5, _rays, 0.13).scale(1).alpha(1).ease(easing::LINEAR);
    timeline.at(0.63, _rays, 1.25).scale(1.5).ease(easing::LINEAR);
    timeline.at(0.7, _name, 0.4).alpha(1);
    timeline.at(0.7, _stars, 0.4).alpha(1);
}

void KTOpenPacketAnimation::playStaticAnimation() {
    // No completion is set, so the state stays Static after the timeline's end, until another
    // animation begins.
    TweenTimeline& timeline = begin(State::Static);
    // An entrance cut short may not have reached its burst, so the shake is stopped here as well,
    // and the pieces are put where the entrance would have left them.
    disposeAndClear(_shaking);
    _packet->setAlpha(0);
    _box->setScaleX(1);
    _strip->setScaleX(-1);
    _hero->setAlpha(1);
    _hero->setScale(HERO_SCALE);
    _brightCopy->setAlpha(0);
    _name->setAlpha(1);
    _stars->setAlpha(1);
    _rays->setAlpha(1);

    // Growth goes on from the 1.5 that the entrance ends with. The glare is full at 5 seconds; the
    // rays then fade within 0.1, before the glare itself has cleared at 5.3.
    timeline.at(0, _rays, 6).scale(3).from(1.5).ease(easing::LINEAR);
    timeline.at(4.5, _glare, 0.5).alpha(1);
    timeline.at(5, _rays, 0.1).alpha(0);
    timeline.at(5, _glare, 0.3).alpha(0);
}

void KTOpenPacketAnimation::playExitAnimation(Callback<> callback) {
    TweenTimeline& timeline = begin(State::Exit).onComplete(endingWith(std::move(callback)));
    _brightCopy->setAlpha(0);

    timeline.at(0, _glare, 0.1).alpha(0);
    timeline.at(0, _box, 0.3).scaleX(0).ease(easing::EXPO_OUT);
    timeline.at(0, _strip, 0.3).scaleX(0).ease(easing::EXPO_OUT);
    timeline.at(0, _hero, 0.25).scale(2.5).alpha(0);
    // The longest tween of the exit, so the callback comes after 1 second, though the hero is gone
    // after 0.25.
    timeline.at(0, _rays, 1).scale(3).alpha(0);
    timeline.at(0, _name, 0.2).alpha(0);
    timeline.at(0, _stars, 0.2).alpha(0);
}

void KTOpenPacketAnimation::hidePieces() {
    // The hero is missing here because its scale of 0 hides it; the entrance sets its alpha back
    // to 1, which an exit takes to 0.
    for (const Ref<DisplayObject>& piece :
         std::initializer_list<Ref<DisplayObject>>{_name, _stars, _rays, _glare, _brightCopy})
        piece->setAlpha(0);
    for (const Ref<Image>& picture : {_rays, _hero, _brightCopy})
        picture->setScale(0);
    _box->setScaleX(0);
    _strip->setScaleX(0);
}

TweenTimeline& KTOpenPacketAnimation::begin(State state) {
    // Checked before anything changes, so a throw leaves the state and the running timeline as
    // they were.
    if (!_data)
        throw std::logic_error("data must be set prior to calling this method");
    _state = state;
    disposeAndClear(_timeline);
    _timeline = tweenTimeline(this);
    return *_timeline;
}

Callback<> KTOpenPacketAnimation::endingWith(Callback<> callback) {
    return [this, callback] {
        // Cleared before the callback, which may start the next animation; done afterwards, this
        // would wipe out the state that animation has just set.
        _state = State::None;
        callback();
    };
}

} // namespace velkaro

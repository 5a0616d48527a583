/*
 * Gives a gem its id, a meta type that can stand in for its label, and one marker with a picture.
 * A marker comes in through `setModifier`, which drops the old one first, and leaves through
 * `removeModifier`, which `destroy` calls as well. A counter is a marker too, so adding one
 * replaces whatever marker the gem carried.
 */
#include "framework/zngameengine/game/ZNGEGem.h"

#include "framework/zngameengine/assets/CustomAssetManager.h"
#include "framework/zngameengine/models/effect/ZNGEEffectFactories.h"
#include "framework/zngameengine/models/effect/ZNGEEffectModel.h"
#include "platform/core/ApplicationState.h"
#include "platform/display/Image.h"

namespace velkaro {

namespace {

constexpr const char* SPECIAL_TYPE = "special";

struct GemCount {
    unsigned long long made = 0;
};

} // namespace

// The count goes up before it is read, so the first id is "gem1".
ZNGEGem::ZNGEGem(Cell pos, std::string type, Ref<CustomAssetManager> assetManager, int metaType)
    : ZNGem(pos, std::move(type), std::move(assetManager)),
      _id("gem" + std::to_string(++applicationState<GemCount>().made)), _metaType(metaType) {}

void ZNGEGem::construct() {
    // The label is first drawn as that of an ordinary gem.
    const int metaType = std::exchange(_metaType, META_TYPE_GEM);
    ZNGem::construct();
    // Restored only now: `type()` answers the plain label while the base class builds the gem, and
    // the meta type counts from here on.
    _metaType = metaType;
}

// Striped gems still answer with their own label; only `META_TYPE_SPECIAL` hides it.
std::string ZNGEGem::type() const {
    return _metaType == META_TYPE_SPECIAL ? SPECIAL_TYPE : ZNGem::type();
}

void ZNGEGem::setType(const std::string& newType) {
    // For the other meta types `newType` is dropped. A striped gem with an empty label is not even
    // drawn again.
    if (_metaType == META_TYPE_GEM)
        ZNGem::setType(newType);
    else if (!type().empty())
        refresh();
}

void ZNGEGem::destroy() {
    // Goes first, so that the marker's picture is disposed of and `hasModifier()` is false before
    // the base class takes the gem down.
    removeModifier();
    ZNGem::destroy();
}

// An ordinary gem matches no branch, so arrows drawn earlier stay until `removeSecondaryTexture`
// is called.
void ZNGEGem::applyMetatype() {
    if (_metaType == META_TYPE_SPECIAL) {
        removeSecondaryTexture();
        removeModifier();
    } else if (_metaType == META_TYPE_SPECIAL_HOR) {
        changeSecondaryTexture(assetManager().getTexture("flechas_horizontales"));
    } else if (_metaType == META_TYPE_SPECIAL_VER) {
        changeSecondaryTexture(assetManager().getTexture("flechas_verticales"));
    }
}

void ZNGEGem::removeSecondaryTexture() {
    disposeAndClear(_secondaryImage);
}

void ZNGEGem::setModifier(Ref<ZNGEBaseModifier> modifier) {
    // Null is allowed and just clears the gem. Setting a plain marker again also works, as its
    // disposed picture is then made anew.
    removeModifier();
    _modifier = std::move(modifier);
    if (const auto picture = _modifier ? _modifier->createModifierDisplayObject(assetManager()) : nullptr) {
        // The picture lies over the gem and must not take the touches meant for it.
        picture->setTouchable(false);
        addChild(picture);
        updateTextruesZIndexes();
    }
}

void ZNGEGem::removeModifier() {
    if (const auto marker = std::exchange(_modifier, nullptr); marker && marker->modifierDisplayObject())
        marker->modifierDisplayObject()->dispose();
}

// With a value of 1 and the default type, the first `updateModifierCounter` for the same side
// takes it to 0 and finishes it.
void ZNGEGem::addCounterModifier(int turn) {
    const auto counter = make<ZNGECounterModifier>();
    counter->playerType = turn;
    counter->value = 1;
    counter->gem = this;
    // The effect finds its gem by the id held now; a later `setId` does not reach it.
    counter->effectsParams[ZNGEEffectModel::EFFECT_GEMS_ENABLE] =
        ZNGEEffectParamsFactory::effectsParamsEnableGems({_id});
    setModifier(counter);
}

bool ZNGEGem::hasCounterActive() const {
    const auto counter = _modifier.as<ZNGECounterModifier>();
    return counter && !counter->hasFinished;
}

// A finished counter answers true at every later call, whichever side is passed, until it is
// removed.
bool ZNGEGem::updateModifierCounter(int turn) {
    const auto counter = _modifier.as<ZNGECounterModifier>();
    return counter && counter->updateModifier(turn);
}

void ZNGEGem::updateTextruesZIndexes() {
    // The order decides what covers what: arrows lowest, then the marker, then the effect.
    bringToFront(_secondaryImage);
    if (_modifier)
        bringToFront(_modifier->modifierDisplayObject());
    bringToFront(_effect);
}

} // namespace velkaro

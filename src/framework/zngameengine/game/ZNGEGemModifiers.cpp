/*
 * Makes the markers that lie on gems, draws them and counts them down. The three plain kinds come
 * from `create` and share one way of making a picture, while a counter is made directly and shows
 * its value as text. Counting down only reports the end: the stored effects are not fired here, so
 * the caller has to act on the answer.
 */
#include "framework/zngameengine/game/ZNGEGemModifiers.h"

#include "framework/znengine/ZNConstants.h"
#include "framework/zngameengine/assets/CustomAssetManager.h"
#include "framework/zngameengine/globals/ZNGEGemModifierType.h"
#include "framework/zngameengine/text/ZNGETextManager.h"
#include "platform/display/Image.h"

namespace velkaro {

namespace {

constexpr double COUNTER_SIDE = 80;

} // namespace

// Counters are not among the names it knows, and an unknown name gives null, so test the result
// before use.
Ref<ZNGEBaseModifier> ZNGEBaseModifier::create(std::string_view modifierType, int playerType, double value) {
    Ref<ZNGEBaseModifier> marker;
    if (modifierType == ZNGEGemModifierType::ATTACK)
        marker = make<ZNGEAttackModifier>();
    else if (modifierType == ZNGEGemModifierType::DEFENSE)
        marker = make<ZNGEDefenseModifier>();
    else if (modifierType == ZNGEGemModifierType::LIFE_MODIFIER)
        marker = make<ZNGELifeModifier>();
    else
        return nullptr;
    // The owner has to be set before the picture is first asked for, because the texture's name
    // depends on it. A later change does not redraw a picture already made.
    marker->playerType = playerType;
    marker->value = value;
    return marker;
}

std::string ZNGEBaseModifier::getTextureName(const std::string& baseTextureName) const {
    // For example, "attack" becomes "attack_user" for the user's marker.
    return baseTextureName + playerTypeTextureExtension();
}

const char* ZNGEBaseModifier::playerTypeTextureExtension() const {
    // Any value other than `USER` counts as the rival.
    return playerType == ZNPlayer::USER ? TEXTURE_NAME_USER_EXT : TEXTURE_NAME_RIVAL_EXT;
}

Ref<DisplayObject> ZNGEBaseModifier::picture(const CustomAssetManager& assets, const std::string& baseTextureName) {
    // A picture that went away with its gem's marker is made again, so the same marker can be
    // shown once more.
    if (!_modifierDisplayObject || _modifierDisplayObject->isDisposed()) {
        _modifierDisplayObject = make<Image>(assets.getTexture(getTextureName(baseTextureName)));
        _modifierDisplayObject->alignPivot();
    }
    return _modifierDisplayObject;
}

Ref<DisplayObject> ZNGECounterModifier::createModifierDisplayObject(const CustomAssetManager&) {
    _modifierDisplayObject =
        ZNGETextManager::getTextfield(textFormatID, ZNGETextFormat::HALIGN_CENTER, ZNGETextFormat::VALIGN_CENTER, 0, 0,
                                      {.text = toText(value),
                                       .x = -COUNTER_SIDE / 2,
                                       .y = -COUNTER_SIDE / 2,
                                       .width = COUNTER_SIDE,
                                       .height = COUNTER_SIDE});
    return _modifierDisplayObject;
}

bool ZNGECounterModifier::updateModifier(int turn) {
    // Both sides of the comparison must agree. With `TYPE_DECREMENT_SAME_TURN` the owner's turns
    // count; with the opposite type the right side is false, so only turns of the other side do.
    const bool counts = (turn == playerType) == (type == TYPE_DECREMENT_SAME_TURN);
    if (!counts)
        return hasFinished;
    // A value of 2 goes to 1 and answers false, then to 0 and answers true. It never counts on
    // below 0.
    if (value > 0) {
        --value;
        updateModifierDisplayObject();
    }
    // Tested apart from the step above, so a counter that starts at 0 finishes at its first
    // counted turn.
    if (value <= 0) {
        disposeAndClear(_modifierDisplayObject);
        hasFinished = true;
    }
    return hasFinished;
}

void ZNGECounterModifier::updateModifierDisplayObject() {
    // Without a text field, as before the first drawing or after the end, nothing happens.
    if (const auto field = _modifierDisplayObject.as<ZNGETextField>())
        field->setText(toText(value));
}

} // namespace velkaro

/*
 * Draws the short effects over the board: gems that fly to a target and bursts of coloured text.
 * Every burst goes through one helper, which picks the colour from the gem type, adds the
 * animation and hands it back so that callers can rotate or scale it. Effects that come later are
 * scheduled on the frame clock with copies of their arguments, as the caller's own are gone by
 * then.
 */
#include "game/screens/match/BoardSplashes.h"

#include "framework/znengine/ZNEngine.h"
#include "framework/zngameengine/game/ZNGEGem.h"
#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "game/animations/KTBoardAnimations.h"
#include "game/animations/KTImpactAnimation.h"
#include "game/globals/KTConstants.h"
#include "game/gui/Pieces.h"
#include "platform/display/Image.h"
#include "platform/runtime/FrameClock.h"

#include <algorithm>

namespace velkaro {

namespace {

constexpr const char* SPLASH_TEXTURE = "damage_splash";
constexpr double FLIGHT_INTERVAL = 0.1;
constexpr double MOVE_TEXT_RISE = 30;
constexpr double MULTIPLIER_RISE = 110;
constexpr double MULTIPLIER_DELAY = 0.3;
constexpr double MULTIPLIER_SCALE_STEP = 0.25;
/// A match at the side of the board splashes this far in, so that its text can be read.
constexpr double SIDE_MARGIN = 130;

// A match size without an entry in the table counts as 1, which splashMatch takes as no multiplier
// to show.
int sizeFactorOf(int numGems) {
    const auto& factors = globalModel().damageFactors;
    const auto found = factors.find(numGems);
    return found == factors.end() ? 1 : toInt(found->second);
}

/// Null for a marker that plays no part in the attack.
const char* textKeyOf(const Ref<ZNGEBaseModifier>& marker, const std::string& gemType) {
    if (marker.as<ZNGEAttackModifier>())
        return KTConstants::isAttackingType(gemType) ? "attack" : nullptr;
    if (marker.as<ZNGEDefenseModifier>())
        return KTConstants::isDeffensiveType(gemType) ? "defense" : nullptr;
    return marker.as<ZNGELifeModifier>() ? "stamina" : nullptr;
}

} // namespace

void BoardSplashes::flyEnergy(const std::string& gemType, int count, Point from, Point to) {
    // The first gem leaves with no delay; for a count of 3 the delays are 0, 0.1 and 0.2. A count
    // of zero launches nothing.
    for (int index = 0; index < count; ++index)
        frameClock().delayCall(this, index * FLIGHT_INTERVAL, [=, this] {
            make<KTGemEnergyAnimation>(addCenteredImage(*this, textureOf(_assets.get(), gemType), from), from, to);
        });
}

void BoardSplashes::splashMatch(const std::string& gemType, int numGems, const std::string& moveText, Point centre,
                                double rotation) {
    // Clamped before the delayed call copies it, so the name and the multiplier share the same x:
    // a centre at 40 moves to 130.
    centre.x = std::clamp(centre.x, SIDE_MARGIN, KTConstants::STAGE_WIDTH - SIDE_MARGIN);
    splash(gemType, moveText, centre - Point{0, MOVE_TEXT_RISE})->setRotation(rotation);
    const int factor = sizeFactorOf(numGems);
    if (factor <= 1)
        return;
    frameClock().delayCall(this, MULTIPLIER_DELAY, [=, this] {
        const auto multiplier =
            splash(gemType, "x " + std::to_string(factor), centre - Point{0, MULTIPLIER_RISE}, {1, 2, 3});
        // The text grows with the factor: 2 is drawn at half size, 3 at 0.75 and 4 at full size.
        multiplier->setScale(factor * MULTIPLIER_SCALE_STEP);
        multiplier->setRotation(rotation);
    });
}

void BoardSplashes::splashMarkers(ZNEngine& engine, int side, const std::string& gemType) {
    for (const Ref<ZNGem>& gem : engine.gems()) {
        // The checks depend on their order: the cast can come out empty, and the modifier is read
        // only once the gem is known to have one.
        const Ref<ZNGEGem> marked = gem.as<ZNGEGem>();
        if (!marked || !marked->hasModifier() || marked->modifier()->playerType != side)
            continue;
        // A gem's position is relative to the engine, so the engine's own is added to reach the
        // coordinates used here.
        if (const char* key = textKeyOf(marked->modifier(), gemType))
            splash(gemType, toText(marked->modifier()->value) + " " + textOf(key), gem->position() + engine.position());
    }
}

Ref<DisplayObject> BoardSplashes::splash(const std::string& gemType, const std::string& text, Point centre,
                                         std::vector<double> textScales) {
    // A side that could not move has an attack of no type.
    const Color color = gemType.empty() ? Colors::WHITE : KTConstants::gemTypeToColor(gemType);
    const auto impact =
        add<KTImpactAnimation>(textureOf(_assets.get(), SPLASH_TEXTURE), color, text, std::move(textScales));
    impact->setPosition(centre);
    return impact;
}

} // namespace velkaro

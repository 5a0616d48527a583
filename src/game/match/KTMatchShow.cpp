/*
 * Plays the effects around one destroyed match: three pictures at its centre, a brief flash over
 * the stage and, at high quality, particles and sounds. showMatch builds a short-lived object that
 * starts everything in one go and is gone when the call returns. What runs on afterwards therefore
 * carries its own references and disposes of itself.
 */
#include "game/match/KTMatchShow.h"

#include "framework/zngameengine/sound/ZNGESoundManager.h"
#include "framework/zngameengine/utils/StageLayoutUtils.h"
#include "game/animations/KTBoardAnimations.h"
#include "game/globals/KTConstants.h"
#include "game/globals/KTQuality.h"
#include "game/gui/Pieces.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/particles/ParticleSystem.h"

namespace velkaro {

namespace {

constexpr double FLICKER_DELAY = 0.02;
constexpr double FLICKER_TIME = 0.04;
constexpr double FLICKER_ALPHA = 0.6;
constexpr double SYMBOL_TILT = degreesToRadians(-20);

constexpr double THREE_GEMS_EMISSION = 0.2;
constexpr double FOUR_GEMS_EMISSION = 0.3;
constexpr double FIVE_GEMS_EMISSION = 0.5;
constexpr double FOUR_GEMS_LENGTH = 140;
constexpr double FOUR_GEMS_BREADTH = 7;
constexpr double SOUND_DELAY = 0.1;
constexpr double PARTICLES_CHECK_PERIOD = 0.5;

// Holds references to the caller's board, assets and match, which are good only during play. A
// delayed callback must not capture this object or its fields, only copies or pointers to things
// that live longer.
class Show {
public:
    Show(Sprite& board, const AssetManager& assets, const ZNMatch& match, Point centre)
        : _board(board), _assets(assets), _match(match), _centre(centre) {}

    void play() {
        // The light is visible from the start; the other two pictures begin at alpha 0, and their
        // animations have to bring them in.
        animate<KTGlowAnimation>(addPicture("light", 1));
        flicker();

        const auto symbol = addPicture(_match.type + "_effect", 0);
        if (_match.type == KTConstants::YELLOW_GEM_ID || _match.type == KTConstants::GREEN_GEM_ID)
            symbol->setRotation(SYMBOL_TILT);
        animate<KTSymbolAnimation>(symbol);
        animate<KTBigGemAnimation>(addPicture(_match.type, 0));

        // The sounds are started inside burst, so lower quality drops them along with the
        // particles.
        if (KTQuality::isHigh())
            burst();
    }

private:
    Ref<Image> addPicture(const std::string& name, double alpha) {
        auto picture = addCenteredImage(_board, textureOf(&_assets, name), _centre);
        picture->setAlpha(alpha);
        picture->setTouchable(false);
        return picture;
    }

    template <class Animation> static void animate(const Ref<Image>& picture) {
        // The callback's own reference keeps the picture alive until the animation ends, and then
        // takes it off the board.
        make<Animation>(picture, [picture] { picture->dispose(); });
    }

    void flicker() {
        frameClock().delayCall(&_board, FLICKER_DELAY, [board = &_board] {
            const auto size = StageLayoutUtils::stageSize();
            // The board may have left its parent during the delay, and then there is nothing to
            // put the flash on.
            if (!size || !board->parent())
                return;
            // Added to the board's parent and sized like the stage, so the flash reaches beyond
            // the board.
            const auto flash = board->parent()->add<Quad>(size->x, size->y);
            flash->setAlpha(FLICKER_ALPHA);
            flash->setTouchable(false);
            // This call has no owner, so the flash is removed even if the board goes away in
            // between.
            frameClock().delayCall(nullptr, FLICKER_TIME, [flash] { flash->dispose(); });
        });
    }

    void burst() {
        // Three gems get particles but no extra sound; five or more share the last branch.
        if (_match.numGemsMatched() <= 3) {
            emit("gemExplosion", THREE_GEMS_EMISSION);
        } else if (_match.numGemsMatched() == 4) {
            const bool isHorizontal = _match.direction == ZNMatchDirection::HORIZONTAL_MATCH;
            // The particles spread along the match: 140 by 7 for a horizontal one, 7 by 140 for a
            // vertical one.
            if (const auto streak = emit("match4", FOUR_GEMS_EMISSION))
                streak->setEmitterVariance(isHorizontal ? FOUR_GEMS_LENGTH : FOUR_GEMS_BREADTH,
                                           isHorizontal ? FOUR_GEMS_BREADTH : FOUR_GEMS_LENGTH);
            playSoon("fx_match_4Pieces");
        } else {
            for (const char* emitter : {"match5_1", "match5_2", "match5_3"})
                emit(emitter, FIVE_GEMS_EMISSION);
            playSoon("fx_match_5Pieces");
        }
    }

    Ref<ParticleSystem> emit(const char* emitter, double seconds) {
        auto particles = addParticles(_board, _assets, emitter);
        // The result is null when the emitter cannot be made, so callers must test it before use.
        if (!particles)
            return nullptr;
        const Color colour = KTConstants::gemTypeToColor(_match.type);
        particles->setColors(colour, colour);
        particles->setScaleY(-1);
        particles->setPosition(_centre);
        particles->start(seconds);
        // The end of emission is not enough, since particles may still be in flight; the system
        // goes at the first check that finds none left. The check belongs to the system and holds
        // a plain pointer, so it does not keep the system alive.
        frameClock().repeatCall(particles.get(), PARTICLES_CHECK_PERIOD, [system = particles.get()] {
            if (!system->isEmitting() && system->numParticles() == 0)
                system->dispose();
        });
        return particles;
    }

    void playSoon(const char* sound) {
        // Only the pointer to the name is kept until the sound plays, so callers must pass a
        // string literal or something that lives as long.
        frameClock().delayCall(&_board, SOUND_DELAY, [sound] { soundManager().playSound(sound); });
    }

    Sprite& _board;
    const AssetManager& _assets;
    const ZNMatch& _match;
    Point _centre;
};

} // namespace

void showMatch(Sprite& board, const AssetManager& assets, const ZNMatch& match, Point centre) {
    Show(board, assets, match, centre).play();
}

} // namespace velkaro

/*
 * Draws the marks for tired and paralysed heroes. Both set up their animation in the constructor;
 * the paralysis mark goes on to strike, which creates the counter that showTurns writes to.
 */
#include "game/screens/match/cards/KTCardMarks.h"

#include "game/gui/Pieces.h"
#include "platform/assets/AssetManager.h"
#include "platform/core/Log.h"
#include "platform/display/FrameClip.h"
#include "platform/tween/TweenTimeline.h"

namespace velkaro {

namespace {

struct Letter {
    Point center;
    double smallest;
    double largest;
    double start;
};

// Each letter fades in and out over 1.4 seconds. With starts at 0, 0.4 and 0.8 they overlap, and a
// round lasts 2.2 seconds before the pause.
constexpr Letter LETTERS[] = {{{8, 10}, 0.2, 0.6, 0}, {{36, -14}, 0.4, 0.8, 0.4}, {{72, -38}, 0.6, 1, 0.8}};
constexpr double LETTER_FADE = 0.7;
constexpr double PAUSE_BETWEEN_SNORES = 0.2;

constexpr double CLOSING_SECONDS = 1;
constexpr double CLOSING_START_SCALE = 2;
constexpr Rectangle COUNT_BOX{-16, -14, 32, 28};
constexpr const char* BURST_FRAMES = "states_paralyze_effect00";
constexpr double BURST_FRAME_RATE = 60;
constexpr double BURST_SCALE = 2;

} // namespace

KTTiredMark::KTTiredMark(const AssetManager& assets) {
    setTouchable(false);
    TweenTimeline& loop = tweenTimeline(this).repeat(TweenTimeline::FOR_EVER, PAUSE_BETWEEN_SNORES);
    for (const Letter& letter : LETTERS) {
        const Ref<Image> image = addCenteredImage(*this, textureOf(&assets, "z"), letter.center);
        image->setScale(letter.smallest);
        image->setAlpha(0);
        loop.at(letter.start, image, LETTER_FADE).alpha(1).scale(letter.largest);
        // Returns to the alpha and scale it began with, so the loop repeats without a jump.
        loop.at(letter.start + LETTER_FADE, image, LETTER_FADE).alpha(0).scale(letter.smallest);
    }
}

KTParalysisMark::KTParalysisMark(const AssetManager& assets, Callback<> onStruck) {
    setTouchable(false);
    const Ref<Image> image = addCenteredImage(*this, textureOf(&assets, "paralyze"), {});
    tween(this, image, CLOSING_SECONDS)
        .scale(1)
        .from(CLOSING_START_SCALE)
        .alpha(1)
        .from(0)
        .ease(easing::CUBIC_IN)
        .onComplete([this, frames = assets.getTextures(BURST_FRAMES), onStruck] {
            // Strikes before calling back, so that onStruck can already set the number of turns.
            strike(frames);
            onStruck();
        });
}

void KTParalysisMark::strike(const std::vector<Ref<Texture>>& burstFrames) {
    // Made before the check for textures: if the burst is missing, the mark still counts as struck
    // and shows its turns.
    _count = addText(*this, KTTextFormatConstants::FORMAT_ID_SKRANJI_25_BORDER, COUNT_BOX);
    if (burstFrames.empty())
        return log::warning("Missing texture {}", BURST_FRAMES);
    const auto burst = add<FrameClip>(burstFrames, BURST_FRAME_RATE);
    burst->alignPivot();
    burst->setScale(BURST_SCALE);
    burst->setLoop(false);
    // The burst runs once and then removes itself, leaving the image and the count.
    burst->addEventListener(Event::COMPLETE, this, [](Event& event) { event.target()->dispose(); });
}

void KTParalysisMark::showTurns(int turns) {
    if (_count)
        _count->setText(toText(turns));
}

} // namespace velkaro

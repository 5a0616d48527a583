#include "platform/render/KeptPicture.h"

#include "platform/render/FrameDamage.h"

#include <GLES3/gl3.h>
#include <algorithm>

namespace velkaro {

namespace {

/// The pieces of a list that lie beneath the rest are kept in a picture once they have stood still for `FRAMES_TO_KEEP`
/// frames, and when drawing them shades this many times as many pixels as copying the picture does. A picture given up
/// before it saved what drawing it whole cost is made only after twice as many frames next time, up to this many.
constexpr double COSTLIEST_COPY = 1.5;
constexpr int MOST_FRAMES_TO_KEEP = 160;
/// A kept picture that takes in more is drawn again when it then saves this share more.
constexpr double LEAST_GAIN = 0.25;

} // namespace

// The pieces of the list that are drawn as before, beneath all the others, may be kept in a picture: drawing them,
// within what changed, is replaced by a copy of it once they have stood still for a while and cost enough more than a
// copy. Since nothing else is drawn beneath them, each pixel of the frame shows the same as when they were drawn in
// their places. The picture takes in more of them once more have stood still for as long. When some of them change, a
// picture that saved what it cost is drawn again at once of the rest, which have stood still for as long as it was
// kept.
bool KeptPicture::isUsed(const DrawList& list, Size window, const std::vector<Rectangle>* changes,
                         std::span<const float> weights, FrameDamage& damage, RenderState& state,
                         const std::function<void(const RenderTarget&)>& draw) {
    if (_kept.framebuffer && (!damage.keptStillHolds() || _kept.size != window)) {
        const bool hasPaidBack = _framesKept >= _framesToPayBack;
        const bool keepsTheRest = hasPaidBack && _kept.size == window;
        _framesToKeep = hasPaidBack ? FRAMES_TO_KEEP : std::min(2 * _framesToKeep, MOST_FRAMES_TO_KEEP);
        release(damage, state);
        _framesSinceKept = keepsTheRest ? _framesToKeep : 0;
    }
    ++_framesKept;
    ++_framesSinceKept;
    const bool hasKept = _kept.framebuffer != 0;
    const auto useKept = [&] {
        if (hasKept)
            damage.markKept(false, _keptQuads, _keptLayers);
        return hasKept;
    };
    if ((changes && changes->empty()) || _framesSinceKept < _framesToKeep)
        return useKept();
    bool holdsKept = false;
    const std::size_t keepable = damage.findKeepable(_framesToKeep, holdsKept);
    if (keepable == 0 || (hasKept && (!holdsKept || keepable <= damage.keptPieces())))
        return useKept();
    // Where the frame draws, those pieces would shade so many pixels, as dear as their weights say, and a copy as many
    // as there are.
    const std::size_t quads = list.vertices.size() / 4;
    const std::vector<Rectangle> whole{{0, 0, window.width, window.height}};
    const auto shadedWhereDrawn = [&] {
        double shaded = 0;
        for (const Rectangle& area : changes ? *changes : whole)
            shaded += shadedArea(list, 0, quads, area, &_keptQuads, weights);
        return shaded;
    };
    double copied = 0;
    for (const Rectangle& area : changes ? *changes : whole)
        copied += area.width * area.height;
    // A picture that pays is drawn again to take in more only where that saves much more.
    double saved = 0;
    if (hasKept) {
        damage.markKept(false, _keptQuads, _keptLayers);
        saved = shadedWhereDrawn() - copied;
    }
    damage.markKept(true, _keptQuads, _keptLayers);
    const double shaded = shadedWhereDrawn();
    if (shaded < COSTLIEST_COPY * copied || shaded - copied < (1 + LEAST_GAIN) * saved) {
        if (hasKept)
            damage.markKept(false, _keptQuads, _keptLayers);
        return hasKept;
    }
    _framesKept = 0;
    _framesToPayBack = shadedArea(list, 0, quads, whole.front(), &_keptQuads, weights) / (shaded - copied);

    if (!_kept.framebuffer)
        _kept = state.makeTarget(window, false);
    draw(_kept);
    damage.keepKeepable();
    return true;
}

void KeptPicture::release(FrameDamage& damage, RenderState& state) {
    if (_kept.framebuffer) {
        deleteTarget(_kept);
        state.forgetBound();
    }
    _kept = {};
    damage.forgetKept();
}

} // namespace velkaro

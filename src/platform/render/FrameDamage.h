#pragma once

#include "platform/render/ChangeTiles.h"
#include "platform/render/DrawList.h"
#include "platform/render/LineUp.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>

namespace velkaro {

/// Where a picture has to be drawn again: where a draw list differs from the one drawn before it on the same target,
/// and where it shows pages whose pixels have changed meanwhile. The two lists are lined up by what they draw, so that
/// a piece that comes or goes changes only where it lies. A layer that is touched at all is drawn again whole, since a
/// blurred pixel depends on its neighbours.
class FrameDamage {
public:
    /// The page's pixels within `area`, or all of them, have changed since the last comparison.
    void notePageChange(const TexturePage& page, std::optional<Rectangle> area = {});
    /// The parts of a target of that size where `list` draws otherwise, in whole pixels and few enough to draw each
    /// apart; none when the whole target is to be drawn. Keeps `list` to compare the next with.
    const std::vector<Rectangle>* compare(const DrawList& list, Size target);
    /// The next picture is drawn whole.
    void forget();
    /// The pages noted as changed since the last comparison, each with its areas in the page's pixels, or none for all
    /// of it; and whether more were noted than it can tell apart.
    const std::map<const TexturePage*, std::vector<Rectangle>>& changedPages() const { return _changedPages; }
    bool hasLostTrack() const { return _hasLostTrack; }

    /// Of the pieces of the list last compared, the set that a picture kept apart may hold: those that have drawn as
    /// they do for at least `frames` frames in a row (and longer beyond one that has not), and beneath which nothing
    /// else is drawn, so that a copy of their
    /// picture stands in for them under the rest of the list. Gives how many there are, and whether they include all
    /// that the kept picture holds.
    std::size_t findKeepable(int frames, bool& holdsKept);
    /// The kept picture now holds the pieces last found keepable; or none.
    void keepKeepable();
    void forgetKept();
    /// Whether the pieces of the kept picture are all in the list last compared, as they were; false without any.
    bool keptStillHolds() const { return _keptHolds; }
    /// Where something else is drawn beneath a piece of the kept picture, so that its copy cannot stand in for them.
    const std::vector<Rectangle>& keptOverlaps() const { return _keptOverlaps; }
    std::size_t keptPieces() const { return _keptPieces; }
    /// For each quad of the list last compared, and each command of it that begins a layer outside every other, whether
    /// it belongs to a piece of the kept picture, or of the keepable set.
    void markKept(bool keepable, std::vector<std::uint8_t>& quads, std::vector<std::uint8_t>& layers) const;

private:
    struct KeptCommand {
        DrawCommand command;
        std::weak_ptr<TexturePage> page;
    };
    /// One thing drawn: a quad, or a command that begins or ends a layer.
    struct Step {
        std::size_t command;
        /// Of the quad among the list's, for a quad.
        std::size_t quad;
        /// It shows pixels of a page that have changed since the list before, so that it draws otherwise even if it
        /// is the same.
        bool isRepainted = false;
    };
    /// What is drawn at the top of the target, in order: a quad outside every layer, or a layer with all that it holds.
    /// Batches join and part as the list is built, so that only this order tells what draws the picture.
    struct Piece {
        std::uint64_t hash;
        std::size_t firstStep;
        std::size_t endStep;
    };
    /// The steps and pieces of a list.
    struct Outline {
        std::vector<Step> steps;
        /// For each step, where it can show: the area of the scroll that holds it, or all of the target.
        std::vector<Rectangle> sights;
        std::vector<Piece> pieces;
        /// For each piece, how many frames in a row it has drawn as it does, whether the kept picture holds it, and
        /// whether it may.
        std::vector<int> ages;
        std::vector<std::uint8_t> kept;
        std::vector<std::uint8_t> keepable;
    };

    void outline(const DrawList& list, Outline& outline) const;
    static Rectangle placeOfStep(const Step& step, const DrawCommand& command, const std::vector<Vertex>& vertices);
    /// The same, within where the step can show.
    Rectangle placeBefore(const Step& step) const;
    Rectangle placeNow(const Step& step, const DrawList& list) const;
    /// It draws as the step before did.
    bool sameStep(const Step& before, const DrawList& list, const Step& now) const;
    bool samePiece(const Piece& before, const DrawList& list, const Piece& now) const;
    /// False when they differ over so much of the target that drawing it all costs no more.
    bool findChanges(const DrawList& list, Size target, std::vector<Rectangle>& changes);
    /// Carries the ages of the pieces and what the kept picture holds from the list before to the pieces that draw
    /// the same; false when some piece of the kept picture is not among them.
    bool followPieces(bool isComparable);
    /// Walks the pieces of the list last compared, from the first, and takes each that `isCandidate` where nothing else
    /// is drawn beneath it; gives how many it takes. With `overlaps`, takes every candidate and adds there where
    /// something else is.
    template <class IsCandidate, class Take>
    std::size_t walkBeneath(IsCandidate isCandidate, Take take, std::vector<Rectangle>* overlaps = nullptr) const;
    void keep(const DrawList& list, Size target);
    void leaveOutHidden(const DrawList& list, std::vector<Rectangle>& changes);

    bool _isKept = false;
    Size _target;
    std::vector<Vertex> _vertices;
    std::vector<KeptCommand> _commands;
    std::vector<ColorMatrix> _colorMatrices;
    Outline _before;
    Outline _now;
    /// In the page's pixels; an empty list for all of them.
    std::map<const TexturePage*, std::vector<Rectangle>> _changedPages;
    bool _hasLostTrack = false;
    std::size_t _keptPieces = 0;
    bool _keptHolds = false;
    std::vector<Rectangle> _keptOverlaps;
    mutable std::vector<Rectangle> _beneath;
    /// The first of the pieces of the list last compared that are drawn after all that differs.
    std::size_t _firstStill = 0;
    /// Kept, so that a steady frame allocates nothing.
    std::vector<bool> _isMatchedBefore;
    std::vector<bool> _isMatchedNow;
    /// Of the pieces of the list before and of the new one, between their common start and end.
    LineUp _lineUp;
    std::vector<Rectangle> _changes;
    std::vector<Rectangle> _layers;
    std::vector<Rectangle> _hiders;
    std::vector<Rectangle> _parts;
    /// Once changes are scattered over the target.
    ChangeTiles _tiles;
};

} // namespace velkaro

#pragma once

#include "platform/render/DrawList.h"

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
    /// How many of the commands, from the first, the last comparison found to draw just as those at their place in the
    /// list before: none when the lists could not be compared, and all when nothing changed.
    std::size_t unchangedCommands() const { return _unchangedCommands; }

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
        std::vector<Piece> pieces;
    };

    void outline(const DrawList& list, Outline& outline) const;
    static Rectangle placeOfStep(const Step& step, const DrawCommand& command, const std::vector<Vertex>& vertices);
    /// It draws as the step before did.
    bool sameStep(const Step& before, const DrawList& list, const Step& now) const;
    bool samePiece(const Piece& before, const DrawList& list, const Piece& now) const;
    /// Marks the pieces of the list before and of `list`, between the common start and end, that the other has too in
    /// the same order; false when they differ in too many to tell which.
    bool match(const DrawList& list, std::size_t start, std::size_t endBefore, std::size_t endNow);
    /// False when they differ over so much of the target that drawing it all costs no more.
    bool findChanges(const DrawList& list, Size target, std::vector<Rectangle>& changes);
    void countUnchangedCommands(const DrawList& list);
    /// Once the changes are too many to settle, marks the tiles that they touch instead, and gives the area marked.
    double markTiles(const Rectangle& change);
    /// The marked tiles, as rectangles of whole runs of them, row under row: at the finest grid whose runs are few
    /// enough, else the rectangle around them all.
    void tilesToChanges(std::vector<Rectangle>& changes);
    void runsOfTiles(int tile, std::vector<Rectangle>& changes);
    void coarsenTiles();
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
    std::size_t _unchangedCommands = 0;
    /// The first of the pieces of the list last compared that are drawn after all that differs.
    std::size_t _firstStill = 0;
    /// Kept, so that a steady frame allocates nothing.
    std::vector<bool> _isMatchedBefore;
    std::vector<bool> _isMatchedNow;
    std::vector<int> _furthest;
    std::vector<int> _trace;
    std::vector<Rectangle> _changes;
    std::vector<Rectangle> _layers;
    std::vector<Rectangle> _hiders;
    std::vector<Rectangle> _parts;
    /// Of the target, in square tiles, once changes are scattered over it: whether one touches each, row by row.
    std::vector<std::uint8_t> _tiles;
    int _tileColumns = 0;
    int _tileRows = 0;
    double _tiledArea = 0;
    /// For each run of tiles in the row above, from its first column to its end, where its rectangle began.
    std::vector<std::array<int, 3>> _runs;
    std::vector<std::array<int, 3>> _nextRuns;
};

} // namespace velkaro

#pragma once

#include "platform/render/DrawList.h"

#include <map>
#include <optional>

namespace velkaro {

/// Where a picture has to be drawn again: where a draw list differs from the one drawn before it on the same target,
/// and where it shows pages whose pixels have changed meanwhile. A layer that is touched at all is drawn again whole,
/// since a blurred pixel depends on its neighbours.
class FrameDamage {
public:
    /// The page's pixels within `area`, or all of them, have changed since the last comparison.
    void notePageChange(const TexturePage& page, std::optional<Rectangle> area = {});
    /// The parts of a target of that size where `list` draws otherwise, in whole pixels and few enough to draw each
    /// apart; none when the whole target is to be drawn. Keeps `list` to compare the next with.
    const std::vector<Rectangle>* compare(const DrawList& list, Size target);
    /// The next picture is drawn whole.
    void forget();
    /// How many of the commands, from the first, the last comparison found to draw just as before: none when the lists
    /// could not be compared, and all when nothing changed.
    std::size_t unchangedCommands() const { return _unchangedCommands; }

private:
    struct KeptCommand {
        DrawCommand command;
        std::weak_ptr<TexturePage> page;
    };

    /// False when the two lists are built otherwise, and only drawing it all again is safe, or when they differ over
    /// so much of the target that drawing it all costs no more.
    bool findChanges(const DrawList& list, Size target, std::vector<Rectangle>& changes);
    void keep(const DrawList& list, Size target);
    void leaveOutHidden(const DrawList& list, std::vector<Rectangle>& changes);

    bool _isKept = false;
    Size _target;
    std::vector<Vertex> _vertices;
    std::vector<KeptCommand> _commands;
    std::vector<ColorMatrix> _colorMatrices;
    /// In the page's pixels; an empty list for all of them.
    std::map<const TexturePage*, std::vector<Rectangle>> _changedPages;
    bool _hasLostTrack = false;
    std::size_t _unchangedCommands = 0;
    /// The last command that the last comparison found changed.
    std::size_t _lastChanged = 0;
    /// Kept, so that a steady frame allocates nothing.
    std::vector<Rectangle> _changes;
    std::vector<Rectangle> _layers;
    std::vector<Rectangle> _hiders;
    std::vector<Rectangle> _pieces;
};

} // namespace velkaro

#pragma once

#include "framework/animations/FullAnimation.h"

namespace velkaro {

// The effects of a match on the board. The caller adds the target to the display and, but for the energy, removes it.

/// The gem backs away from the match's centre, then flies into it.
class KTGemDestructionAnimation final : public FullAnimation {
public:
    /// `centre` is in the coordinates of the gem's parent.
    KTGemDestructionAnimation(const Ref<DisplayObject>& gem, Point centre, Callback<> callback = {});
};

/// A burst of light.
class KTGlowAnimation final : public FullAnimation {
public:
    explicit KTGlowAnimation(const Ref<DisplayObject>& glow, Callback<> callback = {});
};

/// The gem type's symbol pops up.
class KTSymbolAnimation final : public FullAnimation {
public:
    explicit KTSymbolAnimation(const Ref<DisplayObject>& target, Callback<> callback = {});
};

/// A large ghost of the gem.
class KTBigGemAnimation final : public FullAnimation {
public:
    explicit KTBigGemAnimation(const Ref<DisplayObject>& target, Callback<> callback = {});
};

/// A small gem flies to a hero's card, where it is disposed.
class KTGemEnergyAnimation final : public IAnimation {
public:
    KTGemEnergyAnimation(const Ref<DisplayObject>& target, Point startingPos, Point targetPos, Callback<> callback = {},
                         double delay = 0);
};

} // namespace velkaro

#pragma once

#include "platform/core/Geometry.h"

namespace velkaro {

/// Where the bands of the match screen lie on a stage of some height. The board keeps its size at the bottom, and the
/// pitch and the card band share the rest.
struct MatchLayout {
    static constexpr int DESIGN_HEIGHT = 960;

    MatchLayout() = default;
    explicit MatchLayout(Size stageSize);

    Size stage;
    /// The pitch's bottom edge. The possession tab at the top of the gem bar rises over it.
    int fieldVisibleHeight = 0;
    double gemBarTop = 0;
    Rectangle cardBand;
    Rectangle board;

    Rectangle belowCards() const { return {0, cardBand.bottom(), stage.width, stage.height - cardBand.bottom()}; }
};

} // namespace velkaro

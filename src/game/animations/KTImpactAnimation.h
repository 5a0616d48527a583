#pragma once

#include "platform/display/Sprite.h"

namespace velkaro {

class Texture;

/// A coloured splash with a text, around its origin. It bursts from the moment it is made, then disposes itself.
class KTImpactAnimation final : public Sprite {
public:
    /// `textScales` are those at the start, at the peak and at the end; empty for the usual ones.
    KTImpactAnimation(Ref<Texture> texture, Color color, std::string text = {}, std::vector<double> textScales = {});

private:
    void construct() override;

    Ref<Texture> _texture;
    Color _color;
    std::string _text;
    std::vector<double> _textScales;
};

} // namespace velkaro

#pragma once

#include <string>

namespace velkaro {

/// An installed typeface, and the cut that it is given.
struct FontFace {
    std::string family;
    /// 400 is regular and 900 black.
    int weight = 400;
    double slantDegrees = 0;
    /// Below 1 the letters are condensed.
    double widthScale = 1;
    /// Room added to each space, in ems: condensed black faces close their word gaps up.
    double wordSpacing = 0;
};

/// Has the device's fonts found on another thread, so that the first text waits less for them.
void prepareFonts();

/// Makes `face` what a text style means by `name`. A family that is not installed is logged.
void embedFont(const std::string& name, FontFace face);

/// The device's sans-serif for a name that is not embedded.
FontFace fontNamed(const std::string& name);

} // namespace velkaro

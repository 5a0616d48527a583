#pragma once

#include "support/Journey.h"

#include <gtest/gtest.h>

namespace velkaro {

/// One leg of the picture tour: a journey on one screen in one language, which takes pictures on its way.
class Tour : public testing::TestWithParam<JourneyOptions> {
public:
    /// It gets one folder for each screen and language.
    static std::filesystem::path& folder();

protected:
    /// Lets the screen come to rest for `seconds`, and writes "<leg>-<number>-<name>.png".
    void picture(const std::string& name, double seconds = 1);
    /// A picture of the popup that has just been opened, which is then put away.
    void popupPicture(const std::string& name);
    /// Plays on, if the game asks whether to.
    void acceptWarning();
    /// Up to the main menu of a player in the second act, with a bench, a reserve, packs and coins.
    void startAsVeteran(const std::function<void(TestPlayer&)>& arrange = {});

    Journey game{GetParam()};

private:
    int _pictures = 0;
};

} // namespace velkaro

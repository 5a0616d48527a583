#pragma once

#include "framework/zngameengine/screens/ZNGELoadingMessage.h"
#include "platform/text/TextStyle.h"

namespace velkaro {

/// White outlined lettering that needs no registered format.
TextStyle loadingTextStyle(double fontSize);
/// The text of each loading tip, in order.
std::vector<std::string> loadingTips();

/// What the preloader and the overlay between screens share. Its origin is the centre of the stage.
class KTLoadingView : public ZNGELoadingMessage {
protected:
    static constexpr double TEXT_WIDTH = 520;

    Ref<DisplayObject> createBackground() override;
    Ref<TextField> createMessage() override;
};

} // namespace velkaro

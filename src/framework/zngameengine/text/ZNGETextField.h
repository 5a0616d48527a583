#pragma once

#include "framework/zngameengine/text/ZNGETextFormat.h"
#include "platform/text/TextField.h"

namespace velkaro {

/// A text field in a format, 300 by 50 at first. In an odd language it changes to the device's font, for good, once its
/// text needs that.
class ZNGETextField : public TextField {
public:
    explicit ZNGETextField(const std::optional<ZNGETextFormat>& format, ZNGETextFormat::Alignment hAlign = {},
                           ZNGETextFormat::Alignment vAlign = {}, int leading = 0, int indent = 0);

    void setText(const std::string& text) override;
};

} // namespace velkaro

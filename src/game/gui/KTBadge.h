#pragma once

#include "platform/display/Sprite.h"

namespace velkaro {

class ZNGETextField;

/// The round badge with a count that buttons wear.
class KTBadge final : public Sprite {
public:
    void setCount(int count);

private:
    void construct() override;

    Ref<ZNGETextField> _text;
};

} // namespace velkaro

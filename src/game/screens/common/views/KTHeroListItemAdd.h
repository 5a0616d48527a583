#pragma once

#include "game/screens/common/views/KTHeroListItem.h"

namespace velkaro {

/// Counts the squad's free places and offers one more. Its data is `KTConstants::HERO_SPACE_FLAG`.
class KTHeroListItemAdd : public KTHeroListItem {
public:
    static constexpr double WIDTH = 162;
    static constexpr double HEIGHT = 150;

    Value data() const override;
    int availableSpaces() const { return _availableSpaces; }
    void setAvailableSpaces(int availableSpaces);

protected:
    void construct() override;
    void draw() override;

private:
    int _availableSpaces = 0;
    Ref<ZNGETextField> _availableLabel;
};

} // namespace velkaro

#pragma once

#include "game/screens/common/views/KTHeroListItem.h"

namespace velkaro {

/// An empty place of a lineup. Its data is `KTConstants::HERO_ANONYMOUS_FLAG`.
class KTHeroListItemAnonymous : public KTHeroListItem {
public:
    static constexpr const char* CHARACTER_LIST_ITEM_FRAME = "moduloinfo1_anonymous";
    static constexpr const char* CHARACTER_IMAGE_NAME = "anonymous_face";

    Value data() const override;

protected:
    void construct() override;
};

} // namespace velkaro

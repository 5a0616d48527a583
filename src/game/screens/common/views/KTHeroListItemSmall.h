#pragma once

#include "game/screens/common/views/KTHeroListItem.h"

namespace velkaro {

/// A hero of the squad. Its lock marks one whom the selected chapter excludes.
class KTHeroListItemSmall : public KTHeroListItem {
public:
    static constexpr double WIDTH = 162;
    static constexpr double HEIGHT = 150;
    static constexpr const char* NORMAL_STATE = "normal";
    /// The finished look of a hero who already plays in the lineup: greyed toward blue, and not to be dragged.
    static constexpr const char* DISABLED_STATE = "disabled";
    static constexpr const char* CHARACTER_LIST_ITEM_STAR_SMALL = "estrellapequena";

    const std::string& state() const { return _state; }
    void setState(std::string state);

protected:
    void construct() override;
    void draw() override;
    Pictures pictures() const override;
    void confirmImageTexture(const Ref<Texture>& texture) override;
    void setHPEffect(bool tired) override;

private:
    void updateLook();

    std::string _state = NORMAL_STATE;
    Color _restedColor = Colors::WHITE;
    Ref<Image> _face;
    Ref<Sprite> _stars;
    Ref<Image> _lock;
};

} // namespace velkaro

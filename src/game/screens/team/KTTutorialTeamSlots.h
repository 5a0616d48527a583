#pragma once

#include "game/screens/common/tutorial/KTTutorial.h"

namespace velkaro {

/// Shows the bench and the lineup, has the player drag a hero from one to the other, and points out the add item.
class KTTutorialTeamSlots final : public KTTutorial {
public:
    /// Without a reserve item there are no steps. Without an empty place that the bench can fill, the drag is not
    /// waited for.
    KTTutorialTeamSlots(const Ref<DisplayObject>& reserveItem, Ref<DisplayObject> titularItem,
                        Ref<DisplayObject> emptyPlace);

private:
    void step1();
    void step2();
    void step3();
    void step4();
    void step5();

    Rectangle _reserveItemBounds;
    Rectangle _slotsItemBounds;
    Ref<DisplayObject> _titularItem;
    /// The coach of the first three steps.
    Ref<DisplayObject> _coach;
    Ref<DisplayObject> _emptyPlace;
};

} // namespace velkaro

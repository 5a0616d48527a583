#pragma once

#include "game/screens/common/tutorial/KTHandComponent.h"
#include "game/screens/common/tutorial/KTTutorial.h"

namespace velkaro {

/// One step that darkens all but one control, and ends when the player uses it.
class KTNavigationTutorial : public KTTutorial {
protected:
    enum class Sender { Target, View };

    struct Guide {
        const char* textPrefix;
        Rectangle balloon;
        /// The event that ends the step, and who sends it.
        std::string endEvent;
        Sender sender = Sender::Target;
        int handDirection = KTHandComponent::DIRECTION_W;
    };

    /// Without a target there is no step.
    KTNavigationTutorial(const Ref<DisplayObject>& target, const Guide& guide);

    /// The hole for a target that has these bounds on the stage.
    virtual Rectangle holeFor(const Rectangle& bounds) const { return bounds; }

private:
    void step1(const Guide& guide);

    Ref<DisplayObject> _target;
};

class KTTutorialGoTeam final : public KTNavigationTutorial {
public:
    explicit KTTutorialGoTeam(const Ref<DisplayObject>& teamBtn);
};

class KTTutorialGoPacks final : public KTNavigationTutorial {
public:
    explicit KTTutorialGoPacks(const Ref<DisplayObject>& packsBtn);
};

class KTTutorialGoBack final : public KTNavigationTutorial {
public:
    explicit KTTutorialGoBack(const Ref<DisplayObject>& backBtn);

private:
    Rectangle holeFor(const Rectangle& bounds) const override;
};

// The rest end on an event of their screen, which names it.

/// Lights the menu clip's campaign card, whose height on the stage follows the screen's.
class KTTutorialGoCampaign final : public KTNavigationTutorial {
public:
    KTTutorialGoCampaign(const Ref<DisplayObject>& menuClip, std::string clipEvent,
                         const Ref<DisplayObject>& campaignCard = nullptr);

private:
    Rectangle holeFor(const Rectangle& bounds) const override;

    Weak<DisplayObject> _campaignCard;
};

class KTTutorialGoCampaignPlayGame final : public KTNavigationTutorial {
public:
    KTTutorialGoCampaignPlayGame(const Ref<DisplayObject>& playGameBtn, std::string viewEvent);
};

class KTTutorialGoPreviousPlayGame final : public KTNavigationTutorial {
public:
    KTTutorialGoPreviousPlayGame(const Ref<DisplayObject>& playGameBtn, std::string viewEvent);
};

/// The caller first scrolls the hero's item into view.
class KTTutorialGoCharacter final : public KTNavigationTutorial {
public:
    KTTutorialGoCharacter(const Ref<DisplayObject>& characterBtn, std::string viewEvent);
};

class KTTutorialGoReserve final : public KTNavigationTutorial {
public:
    KTTutorialGoReserve(const Ref<DisplayObject>& reserveBtn, std::string viewEvent);

private:
    Rectangle holeFor(const Rectangle& bounds) const override;
};

} // namespace velkaro

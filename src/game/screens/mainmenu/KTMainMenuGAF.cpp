#include "game/screens/mainmenu/KTMainMenuGAF.h"

#include "library/localization/Locale.h"
#include "library/utils/Utils.h"
#include "platform/display/TouchEvent.h"

#include <algorithm>

namespace velkaro {

namespace {

constexpr const char* CAMPAIGN_SEQUENCE = "campaign";
constexpr const char* EVENTS_SEQUENCE = "events";
constexpr const char* CAMPAIGN_BUTTON = "campaignBtn";
constexpr const char* EVENTS_BUTTON = "eventsBtn";
constexpr std::array LETTERED_CHILDREN{"campaignLbl", CAMPAIGN_BUTTON, "campaignMC",
                                       "eventsLbl",   "eventsMC",      EVENTS_BUTTON};
constexpr std::array<std::string_view, 9> LANGUAGES{"en", "es", "ja", "ko", "zh", "de", "it", "fr", "pt"};

constexpr int NUM_HEXES = 6;
constexpr double MIN_HEX_PAUSE = 0.5;
constexpr double MAX_HEX_PAUSE = 2;

std::string letteringLanguage() {
    Locale& locale = Locale::getInstance();
    for (const std::string& language : {locale.language(), locale.getFallbackLanguage().value_or("")})
        if (std::ranges::count(LANGUAGES, language) > 0)
            return language;
    return std::string(LANGUAGES.front());
}

} // namespace

void KTMainMenuGAF::construct() {
    TimelineClip::construct();
    _menu = childClip("obj");
    if (!_menu)
        return;
    _campaignButton = _menu->childByName(CAMPAIGN_BUTTON);
    _eventsButton = _menu->childByName(EVENTS_BUTTON);
    play(Nested::Included);
    _menu->addEventListener(SEQUENCE_END, this, &KTMainMenuGAF::onSequenceEnd);
    showLanguage();
}

void KTMainMenuGAF::showLanguage() {
    for (const char* name : LETTERED_CHILDREN)
        if (const auto child = _menu->childClip(name))
            child->gotoAndStop(letteringLanguage());
}

void KTMainMenuGAF::onSequenceEnd(const Event& event) {
    _menu->stop();
    if (const auto sequence = event.data().as<std::string>();
        sequence != CAMPAIGN_SEQUENCE && sequence != EVENTS_SEQUENCE)
        enableButtons();
}

void KTMainMenuGAF::enableButtons() {
    for (const Ref<DisplayObject>& child : _menu->children())
        child->setTouchable(child == _campaignButton || child == _eventsButton);
    _campaignButton->addEventListener(TouchEvent::TOUCH, this, &KTMainMenuGAF::onButtonTouch);
    _eventsButton->addEventListener(TouchEvent::TOUCH, this, &KTMainMenuGAF::onButtonTouch);
    _acceptsChoice = true;
    playNextHex();
}

void KTMainMenuGAF::onButtonTouch(const TouchEvent& touch) {
    if (touch.phase() != TouchPhase::Ended || !std::exchange(_acceptsChoice, false))
        return;
    const bool isCampaign = touch.currentTarget() == _campaignButton.get();
    _menu->playSequence(isCampaign ? CAMPAIGN_SEQUENCE : EVENTS_SEQUENCE);
    dispatchEventWith(isCampaign ? KTMainMenuEventTypes::GO_TO_CAMPAIGN : KTMainMenuEventTypes::GO_TO_EVENTS);
}

void KTMainMenuGAF::playNextHex() {
    for (const int previous = _lastHex; _lastHex == previous;)
        _lastHex = Utils::randomizeInt(1, NUM_HEXES);
    if (const auto hex = _menu->childClip("hex" + toText(_lastHex)))
        hex->playSequence("loop");
    frameClock().delayCall(this, Utils::randomize(MIN_HEX_PAUSE, MAX_HEX_PAUSE), [this] { playNextHex(); })->ambient();
}

} // namespace velkaro

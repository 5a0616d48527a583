/*
 * Declares the screen that plays a dialogue scene. Its state is a model held by value, the index
 * of the current line, the time that line appeared and a flag for the change between lines.
 */
#pragma once

#include "game/screens/common/KTScreenView.h"
#include "game/screens/dialogue/KTDialogueScreenModel.h"

namespace velkaro {

class KTBaseBackgroundDialogue;
class KTDialogueCharacter;

// The strings carry another class name than the view below, so listeners should use these
// constants and not build the text from the class.
struct KTDialogueScreenEvent {
    static constexpr const char* SKIP_EVENT = "KTCampaignDialogueView.SKIP";
    static constexpr const char* LAST_EVENT = "KTCampaignDialogueView.LAST";
};

/// Shows a scene line by line. It takes no touches while one line gives way to the next.
class KTDialogueView final : public KTScreenView {
public:
    void setModel(KTDialogueScreenModel model);
    void enable(bool enabled) override;

private:
    Paths getGeneralAssetsPaths() const override;
    void initializeUIComponents(Callback<> onComplete) override;
    void addBottomBand();

    void loadCurrentPage();
    void changeSpeaker(const ZNGEDialogTemplate& line, Callback<> onComplete);
    void setInTransition(bool inTransition);
    void onNext();
    void onSkip();

    std::string storyId() const;
    void reportLineEnd(bool skipped) const;

    KTDialogueScreenModel _model;
    // Background and speaker are only forward declared here; code that calls their methods must
    // include their headers.
    Ref<KTBaseBackgroundDialogue> _backdrop;
    Ref<Sprite> _speakers;
    Ref<KTDialogueCharacter> _speaker;
    int _lineIndex = 0;
    double _lineShownAt = 0;
    bool _inTransition = false;
};

} // namespace velkaro

#pragma once

#include "game/screens/common/KTScreenController.h"

namespace velkaro {

// The screens of the game modes that have no content. No control leads to them; only a start message can.

/// The menus' backdrop, and a panel that names the mode over a picture of it and says that it has no matches yet.
class KTEmptyModeView : public KTScreenView {
public:
    static constexpr const char* MESSAGE_KEY = "mode_without_matches";

protected:
    explicit KTEmptyModeView(const char* titleKey) : _titleKey(titleKey) {}

    /// Centred on `center`, within the panel.
    virtual void addPicture(Sprite& panel, Point center) const = 0;
    /// Two players who are nobody yet, face to face.
    static void addAnonymousPair(Sprite& panel, Point center);

private:
    Paths getGeneralAssetsPaths() const override { return {"common"}; }
    void initializeUIComponents(Callback<> onComplete) override;

    const char* _titleKey;
};

class KTDivisionsView final : public KTEmptyModeView {
public:
    static constexpr const char* TITLE_KEY = "mode_divisions";

    KTDivisionsView() : KTEmptyModeView(TITLE_KEY) {}

private:
    void addPicture(Sprite& panel, Point center) const override;
};

class KTVersusView final : public KTEmptyModeView {
public:
    static constexpr const char* TITLE_KEY = "mode_versus";

    KTVersusView() : KTEmptyModeView(TITLE_KEY) {}

private:
    void addPicture(Sprite& panel, Point center) const override { addAnonymousPair(panel, center); }
};

class KTFriendlyView final : public KTEmptyModeView {
public:
    static constexpr const char* TITLE_KEY = "mode_friendly";

    KTFriendlyView() : KTEmptyModeView(TITLE_KEY) {}

private:
    void addPicture(Sprite& panel, Point center) const override { addAnonymousPair(panel, center); }
};

class KTDivisionsController final : public KTScreenController {
public:
    KTDivisionsController();

private:
    Ref<ZNGEScreenView> createView() override { return make<KTDivisionsView>(); }
};

class KTVersusController final : public KTScreenController {
public:
    KTVersusController();

private:
    Ref<ZNGEScreenView> createView() override { return make<KTVersusView>(); }
};

class KTFriendlyController final : public KTScreenController {
public:
    KTFriendlyController();

private:
    Ref<ZNGEScreenView> createView() override { return make<KTFriendlyView>(); }
};

/// The lineup's view, which nobody fills or listens to.
class KTRivalController final : public KTScreenController {
public:
    KTRivalController();

private:
    Ref<ZNGEScreenView> createView() override;
};

} // namespace velkaro

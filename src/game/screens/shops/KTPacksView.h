#pragma once

#include "game/models/tutorial/TutorialHosts.h"
#include "game/screens/common/KTScreenView.h"
#include "game/screens/shops/KTPacksModel.h"

namespace velkaro {

class KTSectionPackView;
class KTTutorial;
class PageIndicator;
class ScrollContainer;
class ZNGETextField;

/// A page for each section of the shop. `KTPacksEvent`s bubble up to it.
class KTPacksView final : public KTScreenView, public IPacksTutorials {
public:
    /// Set before the assets load.
    KTPacksModel model;

    void tutorialPacks() override;
    void tutorialFirstPack() override;

private:
    Paths getGeneralAssetsPaths() const override;
    void initializeUIComponents(Callback<> onComplete) override;
    void addPages();
    void addStrip();
    void addBackground();
    void hidePagesOutOfView();
    void showPageTitle();
    void holdPagesAtTheFirst();
    void showPacksTutorial(const char* key, const Ref<KTTutorial>& tutorial);

    Ref<ScrollContainer> _pager;
    std::vector<Ref<KTSectionPackView>> _pages;
    Ref<ZNGETextField> _title;
    Ref<PageIndicator> _indicator;
};

} // namespace velkaro

#pragma once

#include "game/screens/common/KTScreenView.h"
#include "game/screens/shops/KTInAppsScreenModel.h"

namespace velkaro {

class KTInAppComponent;
class LayoutGroup;

/// A row of coin products over a row of premium ones. A tap on one sends `KTIAPSEvent::PURCHASE`.
class KTIAPSView final : public KTScreenView {
public:
    /// Set before the assets load.
    Ref<KTInAppsScreenModel> model;

    /// The tiles take no touch until the store has answered, or has failed to.
    void initialize(Callback<> onSuccess, Callback<> onError) override;
    /// Every failure has the same message.
    void showErrorPopupWithErrorCode(std::string_view errorCode);

private:
    Paths getGeneralAssetsPaths() const override { return {"shops/iaps/"}; }
    void initializeUIComponents(Callback<> onComplete) override;
    void addRow(LayoutGroup& column, const TemplateList<ZNGEInAppTemplate>& products);
    void refreshTiles();

    std::vector<Ref<KTInAppComponent>> _tiles;
};

} // namespace velkaro

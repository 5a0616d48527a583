/*
 * Lays out two rows of product tiles in one sideways scrolling container under a title strip, and
 * turns a tap on a tile into a PURCHASE event that carries the product. The tiles are made once,
 * with the other components, and kept so that the store model's answers can lock or unlock them
 * together.
 */
#include "game/screens/shops/KTIAPSView.h"

#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/globals/ZNGEGlobalData.h"
#include "game/screens/shops/KTInAppComponent.h"
#include "game/screens/shops/ShopStrip.h"
#include "platform/ui/ScrollContainer.h"

namespace velkaro {

namespace {

constexpr double ROWS_TOP = ShopStrip::BOTTOM + 20;
constexpr double ROW_HEIGHT = 360;
constexpr double ROW_GAP = 50;
constexpr double SIDE_MARGIN = 25;
constexpr double TILE_OVERLAP = 10;

} // namespace

void KTIAPSView::initialize(Callback<> onSuccess, Callback<> onError) {
    const auto onBuilt = [this, onSuccess] {
        using Model = KTInAppsScreenModel;
        for (const char* answer :
             {Model::MODEL_INITIALIZE_ERROR_EVENT, Model::PRICES_UPDATED_EVENT, Model::PRICES_UPDATE_ERROR_EVENT})
            model->addEventListener(answer, this, &KTIAPSView::refreshTiles);
        // The model may have answered before these listeners were added, so its present state is
        // applied once directly.
        refreshTiles();
        onSuccess();
    };
    KTScreenView::initialize(guard(onBuilt), onError);
}

void KTIAPSView::showErrorPopupWithErrorCode(std::string_view) {
    showErrorPopup("", textOf("buy_error_service_message"));
}

void KTIAPSView::initializeUIComponents(Callback<> onComplete) {
    const auto background = makeImage("fondo");
    background->setSize(stageWidth(), stageHeight());
    addChild(background);

    const double width = stageWidth();
    addText(*add<ShopStrip>(width), KTTextFormatConstants::FORMAT_ID_1, {0, 0, width, ShopStrip::HEIGHT},
            textOf("shop"));

    const auto shelves = add<ScrollContainer>();
    // Half of the height beyond the default stage goes above the rows: 100 more moves them down by
    // 50.
    shelves->setY(ROWS_TOP + (stageHeight() - ZNGEGlobalData::STAGE_HEIGHT_DEFAULT) / 2.0);
    // 2 * 360 + 50 = 770 holds both rows and their gap, so no vertical scrolling is needed.
    shelves->setSize(width, 2 * ROW_HEIGHT + ROW_GAP);
    shelves->setVerticalScrollPolicy(ScrollPolicy::Off);
    shelves->content().setVerticalLayout(
        {.gap = ROW_GAP, .hAlign = HAlign::Center, .padding = {.right = SIDE_MARGIN, .left = SIDE_MARGIN}});
    addRow(shelves->content(), model->normalCoins);
    addRow(shelves->content(), model->premiumCoins);
    // The tiles' event bubbles with the product as its data, so one listener here serves both
    // rows.
    shelves->addEventListener(Event::TRIGGERED, this,
                              [this](Event& tap) { dispatchEventWith(KTIAPSEvent::PURCHASE, false, tap.data()); });
    onComplete();
}

void KTIAPSView::addRow(LayoutGroup& column, const TemplateList<ZNGEInAppTemplate>& products) {
    const auto row = column.add<LayoutGroup>();
    row->setHeight(ROW_HEIGHT);
    row->setHorizontalLayout({.gap = -TILE_OVERLAP});
    // The number passed on starts at 1 in each row, and chooses the tile's icon.
    for (int index = 0; index < countOf(products); ++index)
        _tiles.push_back(row->add<KTInAppComponent>(*assetManager(), products[index], index + 1));
}

void KTIAPSView::refreshTiles() {
    for (const Ref<KTInAppComponent>& tile : _tiles) {
        tile->setTouchable(model->isInitialized());
        tile->setLoading(!model->isInitialized());
    }
}

} // namespace velkaro

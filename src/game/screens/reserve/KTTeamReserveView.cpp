/*
 * Draws the reserve screen: a backdrop, a scrolling list of rows, a title band, a bottom bar and
 * the sell-all button. The controller must set the model first, since both the asset paths and the
 * list are read from it. update() refills the list whenever the controller has refreshed the
 * model. Presses bubble up through this view, where the controller listens, and tutorialRecruit()
 * holds the list still around one row.
 */
#include "game/screens/reserve/KTTeamReserveView.h"

#include "framework/zngameengine/assets/ZNGEAssetsData.h"
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/managers/ZNGEGameManager.h"
#include "framework/zngameengine/models/ZNGESavegameModel.h"
#include "framework/zngameengine/sound/ZNGESoundManager.h"
#include "framework/zngameengine/text/ZNGETextManager.h"
#include "game/globals/KTSound.h"
#include "game/gui/KTButton.h"
#include "game/gui/Pieces.h"
#include "game/models/tutorial/LHTutorialManager.h"
#include "game/screens/common/views/KTBottomBar.h"
#include "game/screens/reserve/KTHeroReserveItemRenderer.h"
#include "game/screens/reserve/KTTeamReserveEvent.h"
#include "game/screens/reserve/KTTutorialRecruit.h"
#include "platform/core/Text.h"
#include "platform/display/Filters.h"
#include "platform/ui/Button.h"
#include "platform/ui/List.h"

#include <algorithm>

namespace velkaro {

namespace {

constexpr double TITLE_TOP = 70;
constexpr double TITLE_HEIGHT = 70;
constexpr double LIST_TOP = 140;
constexpr double LIST_MARGIN = 20;
/// A longer list ends with an empty row, so that its last player can be scrolled clear of the sell-all button.
constexpr int ROWS_IN_VIEW = 3;

constexpr double SELL_ALL_MARGIN = 10;
constexpr double SELL_ALL_LABEL_SHIFT = 35;

} // namespace

KTTeamReserveView::Paths KTTeamReserveView::getGeneralAssetsPaths() const {
    Paths paths{"team_reserve/"};
    // Only the covers of heroes in the reserve at this moment are requested, one path for each
    // player.
    for (const auto& player : model->reservePlayers())
        paths.push_back(
            ZNGEAssetsData::parsePathFromTemplate(ZNGEAssetsData::ASSETS_HERO_COVER_PATH, player->heroTemplate()->id));
    return paths;
}

void KTTeamReserveView::initializeUIComponents(Callback<> onComplete) {
    soundManager().playMusic(KTSound::MAIN_MUSIC);
    // The dressing room stands on the bottom edge, however tall the window.
    addBackdropPart(*this, textureOf(assetManager().get(), "fondo"),
                    {0, 0, static_cast<double>(stageWidth()), static_cast<double>(stageHeight())}, 1)
        ->setBlendMode(BlendMode::None);
    addImage(*this, textureOf(assetManager().get(), "sombra_titulo"), {0, LIST_TOP});
    // Added before the title band, the bottom bar and the sell-all button, so that these are drawn
    // above the rows where they meet.
    addList();

    addImage(*this, textureOf(assetManager().get(), "banda_titulo"), {0, TITLE_TOP});
    addText(*this, KTTextFormatConstants::FORMAT_ID_1,
            {0, TITLE_TOP + 5, static_cast<double>(stageWidth()), TITLE_HEIGHT}, textOf("reserve_players"));

    add<KTBottomBar>()->setY(stageHeight() - KTBottomBar::HEIGHT);
    addSellAllButton();
    onComplete();
}

void KTTeamReserveView::addList() {
    _list = add<List>([assets = assetManager()] { return make<KTHeroReserveItemRenderer>(assets); });
    _list->setVerticalLayout({.padding = {.top = LIST_MARGIN}});
    _list->setY(LIST_TOP);
    // Reaches the stage's bottom edge, and so runs on behind the bottom bar.
    _list->setSize(stageWidth(), stageHeight() - LIST_TOP);
    // An empty reserve gets a single KTBuyPacks item, which the renderer turns into the notice
    // with the way to the packs.
    if (model->reservePlayers().empty())
        _list->setItems(std::vector{KTBuyPacks()});
    else
        update();
}

void KTTeamReserveView::addSellAllButton() {
    const Ref<Texture> pressed = textureOf(assetManager().get(), "boton_comprar_todo_2");
    const auto button = add<Button>(textureOf(assetManager().get(), "boton_comprar_todo_1"), pressed);
    // The pressed look doubles as the disabled one, but only if its texture was found.
    if (pressed)
        button->setDisabledSkin(make<Image>(pressed));
    button->setLabelRenderer(ZNGETextManager::getTextRenderer(KTTextFormatConstants::FORMAT_ID_3));
    button->setLabel(text::upperCased(textOf("sell_all_reserve_player")));
    // Padding on one side moves a centred label by half its size, so 70 on the left shifts the
    // text by 35.
    button->setPadding({.left = 2 * SELL_ALL_LABEL_SHIFT});
    button->setEnabled(currentClientData().hasPendingHeroes());
    if (!button->isEnabled())
        button->setFilter(tintFilter(KTButton::SWITCHED_OFF_TINT));
    button->setPosition(stageWidth() - button->width() - SELL_ALL_MARGIN,
                        stageHeight() - button->height() - SELL_ALL_MARGIN);
    button->addEventListener(Event::TRIGGERED, this, [this] {
        // The list of heroes who may be sold is asked for at the press, not when the button is
        // built, so it reflects the reserve at that time.
        dispatchEventWith(KTTeamReserveEvent::SELL_ALL, true, gameManager().getAllSoldPendingHeroesAllowed());
    });
}

void KTTeamReserveView::update() {
    std::vector<Value> items(model->reservePlayers().begin(), model->reservePlayers().end());
    // Three players give three rows, while four give five, the last of them an empty value that
    // the renderer leaves blank.
    if (countOf(items) > ROWS_IN_VIEW)
        items.emplace_back();
    _list->setItems(std::move(items));
}

// Points the tutorial at the first hero who can be recruited. If there is none, it returns before
// anything is scrolled or locked.
void KTTeamReserveView::tutorialRecruit() {
    const auto& players = model->reservePlayers();
    const auto recruit = std::ranges::find(players, KTReservePlayer::State::ADD_TO_TEMPLATE, &KTReservePlayer::state);
    if (recruit == players.end())
        return;

    constexpr double HEIGHT = KTHeroReserveItemRenderer::HEIGHT;
    // The third player has an offset of 2 * 224 = 448, and that row ends at 140 + 20 + 448 + 224 =
    // 832. On a lower stage the list scrolls by 448, which brings the row up to 160, just below
    // the top margin.
    const double offset = static_cast<double>(recruit - players.begin()) * HEIGHT;
    // The list is about to be held still, and the tutorial ends only through this row.
    if (LIST_TOP + LIST_MARGIN + offset + HEIGHT > stageHeight())
        _list->scrollToPosition({0, offset});
    // Applies the pending layout and scroll, so that the position read next is the one the list
    // has really taken.
    _list->validate();
    const Rectangle row{0, LIST_TOP + LIST_MARGIN + offset - _list->scrollPosition().y,
                        static_cast<double>(stageWidth()), HEIGHT};

    // The highlighted rectangle is fixed on the stage, so a scroll would move the row out from
    // under it. Scrolling comes back when the tutorial calls back.
    _list->setVerticalScrollPolicy(ScrollPolicy::Off);
    lhTutorialManager().showTutorial(*this, LHTutorialKeys::UI_ADD_CHARACTER, make<KTTutorialRecruit>(row, *recruit),
                                     guard([this] { _list->setVerticalScrollPolicy(ScrollPolicy::On); }));
}

} // namespace velkaro

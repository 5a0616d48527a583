/*
 * Fills a list row according to the type of its data: a player gets a KTHeroReserveItem,
 * KTBuyPacks gets the notice with a button to the packs, and anything else leaves just the
 * background. The list can hand a renderer new data, so commitData() first decides whether the
 * present content still fits.
 */
#include "game/screens/reserve/KTHeroReserveItemRenderer.h"

#include "framework/zngameengine/text/ZNGETextManager.h"
#include "game/gui/Pieces.h"
#include "game/screens/reserve/KTHeroReserveItem.h"
#include "game/screens/reserve/KTTeamReserveEvent.h"
#include "game/screens/reserve/KTTeamReserveModel.h"
#include "platform/assets/AssetManager.h"
#include "platform/ui/Button.h"

namespace velkaro {

namespace {

constexpr Rectangle EMPTY_NOTICE_BOX{0, 15, KTHeroReserveItemRenderer::WIDTH, 76};
constexpr double PACKS_BUTTON_GAP = 15;

} // namespace

KTBuyPacksItem::KTBuyPacksItem(const AssetManager& assetManager) {
    addText(*this, KTTextFormatConstants::FORMAT_ID_9, EMPTY_NOTICE_BOX, textOf("no_reserve_players"));
    const auto button = add<Button>(textureOf(&assetManager, "boton2"), textureOf(&assetManager, "boton2b"));
    button->setLabelRenderer(ZNGETextManager::getTextRenderer(KTTextFormatConstants::FORMAT_ID_4));
    button->setLabel(textOf("go_to_packs"));
    // The notice ends at 15 + 76 = 91, which puts the button at 106.
    button->setPosition((EMPTY_NOTICE_BOX.width - button->width()) / 2, EMPTY_NOTICE_BOX.bottom() + PACKS_BUTTON_GAP);
    button->addEventListener(Event::TRIGGERED, this,
                             [this] { dispatchEventWith(KTTeamReserveEvent::GO_TO_PACKS, true); });
}

KTHeroReserveItemRenderer::KTHeroReserveItemRenderer(Ref<AssetManager> assetManager)
    : _assetManager(std::move(assetManager)) {}

void KTHeroReserveItemRenderer::construct() {
    ItemRenderer::construct();
    setSize(WIDTH, HEIGHT);
    _background = add<Image>();
}

Ref<KTHeroReserveItem> KTHeroReserveItemRenderer::container() const {
    return _content.as<KTHeroReserveItem>();
}

void KTHeroReserveItemRenderer::commitData() {
    // Set on every commit, because the stripe depends on the row's index: row 0 takes celda1, row
    // 1 celda2.
    showTexture(*_background, textureOf(_assetManager.get(), index() % 2 == 1 ? "celda2" : "celda1"));
    const auto player = data().find<Ref<KTReservePlayer>>();
    // Only a player's item followed by another player is kept and refilled. A player after the
    // packs notice, or an empty row after a player, drops the old content first, and the branches
    // below count on _content being empty then.
    if (!player || !container())
        disposeAndClear(_content);

    if (player) {
        if (!_content)
            _content = add<KTHeroReserveItem>(_assetManager);
        container()->setData(*player);
    } else if (data().is<KTBuyPacks>()) {
        _content = add<KTBuyPacksItem>(*_assetManager);
    }
}

} // namespace velkaro

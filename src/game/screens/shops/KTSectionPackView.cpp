/*
 * Builds one page of the packs shop, as large as the stage: the featured characters, a dark band
 * and, over the band, a row of pack buttons. Everything is made in the constructor, and the owned
 * counts are read from the model then.
 */
#include "game/screens/shops/KTSectionPackView.h"

#include "framework/zngameengine/assets/ZNGEAssetsData.h"
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/utils/StageLayoutUtils.h"
#include "game/screens/shops/ShopStrip.h"

namespace velkaro {

namespace {

constexpr double BAND_HEIGHT = 320;
constexpr double BAND_ALPHA = 0.45;
constexpr double ROW_MARGIN = 20;
constexpr double PACK_GAP = 6;

// A pack's button reads the packet of the first item without asking, so a pack that fails this
// test gets no button.
bool holdsPacket(const Ref<ZNGEPackTemplate>& pack) {
    return pack && !pack->items.empty() && pack->items.front().item->packet;
}

} // namespace

KTSectionPackView::KTSectionPackView(const Ref<ZNGECustomAssetManager>& assetManager, const KTPacksModel& model,
                                     const Ref<ZNGESectionPackTemplate>& sectionPack, bool first, bool last) {
    const double pageWidth = StageLayoutUtils::stageWidth();
    const double pageHeight = StageLayoutUtils::stageHeight();
    const double bandTop = pageHeight - BAND_HEIGHT;
    setSize(pageWidth, pageHeight);

    const std::string featured = ZNGEAssetsData::getAssetNameFromTemplate(
        ZNGEAssetsData::ASSETS_SECTION_PACK_FEATURED_CHARACTERS_PATH, sectionPack->id);
    addCenteredImage(*this, textureOf(assetManager.get(), featured),
                     {pageWidth / 2, (ShopStrip::BOTTOM + bandTop) / 2});

    // The band of an outer page is twice as wide, so that it goes on past the end of the row of
    // pages. On a stage 640 wide the first page's band runs from -640 to 640, and the last one's
    // from 0 to 1280.
    const auto band = add<Quad>(first || last ? 2 * pageWidth : pageWidth, BAND_HEIGHT, Colors::BLACK);
    band->setPosition(first ? -pageWidth : 0, bandTop);
    band->setAlpha(BAND_ALPHA);

    const auto row = add<LayoutGroup>();
    row->setHorizontalLayout({.gap = PACK_GAP});
    anchor(row, {.bottom = ROW_MARGIN, .centerX = 0});
    for (const Ref<ZNGEPackTemplate>& pack : sectionPack->packs)
        if (holdsPacket(pack))
            _packs.push_back(row->add<KTPackItemView>(*assetManager, pack,
                                                      model.getItemPacks(pack->items.front().item->id), *sectionPack));
}

} // namespace velkaro

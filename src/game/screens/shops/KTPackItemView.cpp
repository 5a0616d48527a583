/*
 * Draws a pack's button from separate images and texts, flattens them into one texture and shows
 * that as an image button. A short-lived `PackFace` lays its pieces out while it is constructed,
 * and `flatten` then draws it and ends its life. The button keeps the texture, disposes of it with
 * itself, and answers a tap with an event chosen by the owned count. That count is fixed at
 * construction, in the drawing and in the tap, so a new count needs a new button.
 */
#include "game/screens/shops/KTPackItemView.h"

#include "framework/zngameengine/assets/ZNGEAssetsData.h"
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/globals/ZNGEGlobalData.h"
#include "framework/zngameengine/sound/ZNGESoundManager.h"
#include "game/globals/KTSound.h"
#include "game/gui/Pieces.h"
#include "game/screens/shops/KTPacksModel.h"
#include "platform/core/Text.h"
#include "platform/display/RenderTexture.h"
#include "platform/gestures/Gestures.h"

namespace velkaro {

namespace {

using Formats = KTTextFormatConstants;

constexpr const char* STAR_MARK = ":star:";

/// The badge sticks out of the picture by this much, and a missing picture counts as this large.
constexpr double HEADROOM = 20;
constexpr Size USUAL_PICTURE{200, 280};

// From the top of the face.
constexpr double COUNT_Y = 46;
constexpr double PRICE_Y = 181;
constexpr double STRUCK_PRICE_Y = 165;
constexpr double REDUCED_PRICE_Y = 193;
constexpr double DESCRIPTION_Y = 257;

constexpr double LINE_HEIGHT = 44;
constexpr double LABEL_WIDTH = 156;
constexpr double BADGE_SIZE = 52;
constexpr double ICON_GAP = 4;
/// Of a price's icon and of its digits.
constexpr double STRUCK_SIZE = 21;
constexpr double PRICE_SIZE = 32;
constexpr Size DESCRIPTION_BOX{180, 100};
constexpr double DESCRIPTION_FONT_SIZE = 15;
constexpr double STARS_GAP = 3;

/// Lays the pieces of a button out, from top to bottom.
class PackFace final : public Sprite {
public:
    PackFace(const ZNGECustomAssetManager& assets, const ZNGEPackTemplate& pack, int owned,
             const std::string& sectionId)
        : _assets(assets) {
        const auto picture = texture(
            ZNGEAssetsData::getAssetNameFromTemplate(ZNGEAssetsData::ASSETS_SECTION_PACK_BUTTON_PATH, sectionId));
        // Without a picture the face is still 200 wide and 280 + 20 = 300 high, so the texts keep
        // their places.
        _size = picture ? picture->size() : USUAL_PICTURE;
        _size.height += HEADROOM;
        addImage(*this, picture, {0, HEADROOM});

        // The pack must have a first item that holds a packet. `KTSectionPackView` makes buttons
        // for no other packs.
        const ZNGEItemTemplate& item = *pack.items.front().item;
        addLabel(Formats::FORMAT_ID_27, "x" + toText(item.packet->numHeroes), COUNT_Y);
        if (owned != 0) {
            addBadge(owned);
            // In white capitals, as a button's label stands and as the price does in its place.
            addLabel(Formats::FORMAT_ID_22_3, text::upperCased(textOf("open")), PRICE_Y);
        } else {
            addPrice(pack);
        }
        addDescription(item.description);
    }

    Ref<Texture> flatten() {
        // The pieces must be drawn before they are disposed of. The texture outlives the face, and
        // disposing of it falls to whoever receives it.
        const auto flat = make<RenderTexture>(_size.width, _size.height);
        flat->draw(this);
        dispose();
        return flat;
    }

private:
    Ref<Texture> texture(std::string_view name) const { return textureOf(&_assets, name); }

    void addLabel(const char* format, const std::string& text, double y) {
        addText(*this, format, {(_size.width - LABEL_WIDTH) / 2, y - LINE_HEIGHT / 2, LABEL_WIDTH, LINE_HEIGHT}, text);
    }

    void addBadge(int count) {
        const Rectangle corner{_size.width - BADGE_SIZE, 0, BADGE_SIZE, BADGE_SIZE};
        addCenteredImage(*this, texture("bullet"), corner.center());
        addText(*this, Formats::FORMAT_ID_9, corner, toText(count));
    }

    void addPrice(const ZNGEPackTemplate& pack) {
        const auto icon = texture(pack.typeCoin == ZNGEGlobalData::BASIC_COIN_KEY ? "coin" : "premium");
        // `cost` is the large price, and `offerCost` is the one struck through above it. With a
        // cost of 80 and an `offerCost` of 100, 100 is struck at 165 and 80 stands at 193. With an
        // `offerCost` of 0, or one equal to the cost, the cost stands alone at 181.
        const bool isReduced = pack.offerCost > 0 && pack.offerCost != pack.cost;
        if (isReduced) {
            const double length = addAmount(icon, STRUCK_SIZE, Formats::FORMAT_ID_22, pack.offerCost, STRUCK_PRICE_Y);
            addCenteredImage(*this, texture("striked_offer"), {_size.width / 2, STRUCK_PRICE_Y})
                ->setWidth(length + 2 * ICON_GAP);
        }
        addAmount(icon, PRICE_SIZE, Formats::FORMAT_ID_22_3, pack.cost, isReduced ? REDUCED_PRICE_Y : PRICE_Y);
    }

    /// An icon and a number, centred as a pair. Gives their width.
    double addAmount(const Ref<Texture>& icon, double size, const char* format, int amount, double y) {
        // The width of the digits is known only once they are set in their font size, so the
        // number is placed at x 0, measured, and moved afterwards. On a face 200 wide, an icon of
        // 32 and digits 44 wide make a length of 80: the pair starts at 60, the icon's centre is
        // at 76 and the digits start at 96.
        const auto number = addText(*this, format, {0, y - LINE_HEIGHT / 2, LABEL_WIDTH - size, LINE_HEIGHT},
                                    toText(amount), HAlign::Left);
        number->setFontSize(size);
        const double length = size + ICON_GAP + number->textBounds().width;
        const double left = (_size.width - length) / 2;
        addCenteredImage(*this, icon, {left + size / 2, y}, {size, size});
        // The letters may start some way inside their field. Taking that inset off makes the
        // visible digits, not the field, start beside the icon.
        number->setX(left + size + ICON_GAP - number->textBounds().x);
        return length;
    }

    void addDescription(const std::string& description) {
        // Each mark becomes a star image in a row of its own, wherever it stood in the text.
        // Splitting gives one piece more than there are marks, so the loop below counts from 1,
        // and a text without marks gets no star.
        const std::vector<std::string> pieces = text::split(description, STAR_MARK);
        const Rectangle box{(_size.width - DESCRIPTION_BOX.width) / 2, 0, DESCRIPTION_BOX.width,
                            DESCRIPTION_BOX.height};
        const auto words = addText(*this, Formats::FORMAT_ID_26, box, text::join(pieces, ""));
        words->setFontSize(DESCRIPTION_FONT_SIZE);
        const Rectangle lines = words->textBounds();

        const auto stars = add<Sprite>();
        for (int count = 1; count < countOf(pieces); ++count)
            addImage(*stars, texture("tier_star"), {stars->width(), 0});

        const double starsRoom = stars->height() > 0 ? stars->height() + STARS_GAP : 0;
        const double top = DESCRIPTION_Y - (lines.height + starsRoom) / 2;
        const bool starsLead = description.starts_with(STAR_MARK);
        words->setY(top - lines.y + (starsLead ? starsRoom : 0));
        stars->setPosition((_size.width - stars->width()) / 2, starsLead ? top : top + lines.height + STARS_GAP);
    }

    const ZNGECustomAssetManager& _assets;
    Size _size;
};

} // namespace

// The base class wants its texture when it is constructed, so the face is drawn first and handed
// on to the private constructor.
KTPackItemView::KTPackItemView(const ZNGECustomAssetManager& assetManager, const Ref<ZNGEPackTemplate>& itemPack,
                               int num, const ZNGESectionPackTemplate& sectionPack)
    : KTPackItemView(make<PackFace>(assetManager, *itemPack, num, sectionPack.id)->flatten(), itemPack, num) {}

KTPackItemView::KTPackItemView(Ref<Texture> face, Ref<ZNGEPackTemplate> itemPack, int num)
    : ImageButton(face), _face(face), _itemPack(std::move(itemPack)), _num(num) {}

void KTPackItemView::construct() {
    ImageButton::construct();
    make<TapGesture>(this, [this] {
        soundManager().playSound(KTSound::BUTTON_SOUND);
        dispatchEventWith(_num > 0 ? KTPacksEvent::OPEN_PACK : KTPacksEvent::BUY_PACK, true, _itemPack);
    });
}

void KTPackItemView::onDispose() {
    // The texture was drawn for this button alone, so it goes when the button goes.
    _face->dispose();
    ImageButton::onDispose();
}

} // namespace velkaro

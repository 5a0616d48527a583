/*
 * Builds the plain screens of modes without matches, and their controllers. KTEmptyModeView lays
 * out the backdrop, the panel, the title and the message, and leaves the picture between them to
 * addPicture(), which the subclasses override. The controllers set their screen tag and, in two
 * cases, switch the footer off; KTRivalController shows a KTTeamView instead of such a panel.
 */
#include "game/screens/modes/KTEmptyModeScreens.h"

#include "game/globals/KTScreenTags.h"
#include "game/gui/Pieces.h"
#include "game/screens/team/KTTeamView.h"
#include "platform/display/SlicedImage.h"

#include <cmath>

namespace velkaro {

namespace {

// The popups' panel, with its band for the title.
constexpr const char* PANEL = "background_info";
constexpr Rectangle PANEL_GRID{40, 125, 86, 30};
constexpr Size PANEL_SIZE{560, 540};
// Widths follow from the panel's, which keeps both text boxes centred: 560 - 60 leaves 30 on
// either side of the title, 560 - 90 leaves 45 beside the message.
constexpr Rectangle TITLE_BOX{30, 45, PANEL_SIZE.width - 60, 69};
constexpr Point PICTURE_CENTER{PANEL_SIZE.width / 2, 275};
constexpr Rectangle MESSAGE_BOX{45, 415, PANEL_SIZE.width - 90, 90};

constexpr double PLAYER_SCALE = 1.6;
constexpr double PLAYERS_APART = 320;
constexpr double VS_WIDTH = 120;

} // namespace

void KTEmptyModeView::initializeUIComponents(Callback<> onComplete) {
    const auto background = makeImage("fondo_5");
    background->setSize(stageWidth(), stageHeight());
    background->setOpaque(true);
    addChild(background);

    const auto panel = add<Sprite>();
    panel->setPosition(std::floor((stageWidth() - PANEL_SIZE.width) / 2),
                       std::floor((stageHeight() - PANEL_SIZE.height) / 2));
    // Without the texture only the frame is left out; the texts and the picture are still added.
    if (const Ref<Texture> texture = guiTexture(PANEL)) {
        const auto frame = panel->add<NineSliceImage>(texture, PANEL_GRID);
        frame->setSize(PANEL_SIZE.width, PANEL_SIZE.height);
    }
    addText(*panel, KTTextFormatConstants::FORMAT_ID_1, TITLE_BOX, textOf(_titleKey));
    addPicture(*panel, PICTURE_CENTER);
    addText(*panel, KTTextFormatConstants::FORMAT_ID_8, MESSAGE_BOX, textOf(MESSAGE_KEY));
    onComplete();
}

void KTEmptyModeView::addAnonymousPair(Sprite& panel, Point center) {
    // The left one faces right, as the picture does, and the right one is its mirror image.
    for (const double side : {-1.0, 1.0}) {
        const auto player =
            addCenteredImage(panel, guiTexture("nuevo_hueco_2"), {center.x + side * PLAYERS_APART / 2, center.y});
        // The uniform scale comes first because the next line overrides its horizontal part:
        // around a centre of 280 the left player stands at 120 with 1.6, the right one at 440 with
        // -1.6.
        player->setScale(PLAYER_SCALE);
        player->setScaleX(-side * PLAYER_SCALE);
    }
    addText(panel, KTTextFormatConstants::FORMAT_ID_25_1,
            {center.x - VS_WIDTH / 2, center.y - VS_WIDTH / 2, VS_WIDTH, VS_WIDTH}, textOf("mode_vs"));
}

void KTDivisionsView::addPicture(Sprite& panel, Point center) const {
    for (const char* layer : {"fondocopa", "sombracopa", "copa"})
        addCenteredImage(panel, guiTexture(layer), center);
}

KTDivisionsController::KTDivisionsController() {
    tag = KTScreenTags::DIVISIONS;
}

KTVersusController::KTVersusController() {
    tag = KTScreenTags::VERSUS;
}

KTFriendlyController::KTFriendlyController() {
    tag = KTScreenTags::VERSUS_FRIENDLY;
    hasFooter = false;
}

KTRivalController::KTRivalController() {
    tag = KTScreenTags::RIVAL;
    hasFooter = false;
}

Ref<ZNGEScreenView> KTRivalController::createView() {
    return make<KTTeamView>();
}

} // namespace velkaro

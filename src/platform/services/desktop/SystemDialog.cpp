#include "platform/services/desktop/SystemDialog.h"

#include "platform/core/Numbers.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/gestures/Gestures.h"
#include "platform/render/Texture.h"
#include "platform/text/TextField.h"
#include "platform/ui/ScrollContainer.h"

namespace velkaro {

namespace {

constexpr double BOX_WIDTH = 560;
constexpr double CORNER_DIAMETER = 40;
constexpr double MARGIN = 32;
constexpr double INNER_WIDTH = BOX_WIDTH - 2 * MARGIN;
constexpr double STATUS_WIDTH = 110;
constexpr double ROW_GAP = 22;
constexpr double CHOICE_HEIGHT = 80;
constexpr double MAX_HEIGHT_SHARE = 0.85;
constexpr double SHADE_ALPHA = 0.6;

constexpr Color PAPER = 0xF7F8FA;
constexpr Color RULE = 0xD9DDE3;
constexpr Color INK = 0x1C2430;
constexpr Color FAINT_INK = 0x667080;
constexpr Color ACCENT = 0x12804A;

Ref<TextField> addParagraph(Sprite& parent, const std::string& text, double width, double fontSize, Color color) {
    auto field = parent.add<TextField>(width, 0, text, TextStyle{.fontSize = fontSize, .color = color});
    field->setAutoSize(AutoSize::Vertical);
    return field;
}

Ref<Sprite> makeRow(const SystemDialog::Row& row) {
    auto view = make<Sprite>();
    const double headingWidth = INNER_WIDTH - (row.status.empty() ? 0 : STATUS_WIDTH);
    const auto heading = addParagraph(*view, row.heading, headingWidth, 26, row.isHighlighted ? ACCENT : INK);
    if (!row.detail.empty())
        addParagraph(*view, row.detail, INNER_WIDTH, 21, FAINT_INK)->setY(heading->height());
    if (!row.status.empty()) {
        const TextStyle style{.fontSize = 23,
                              .color = row.isHighlighted ? ACCENT : FAINT_INK,
                              .hAlign = HAlign::Right,
                              .vAlign = VAlign::Center};
        view->add<TextField>(STATUS_WIDTH, heading->height(), row.status, style)->setX(headingWidth);
    }
    return view;
}

/// As high as its rows, up to `maxHeight`, beyond which it scrolls.
Ref<ScrollContainer> makeList(const std::vector<SystemDialog::Row>& rows, double maxHeight) {
    auto list = make<ScrollContainer>();
    double y = 0;
    for (const SystemDialog::Row& row : rows) {
        const Ref<Sprite> view = makeRow(row);
        view->setY(y);
        list->content().addChild(view);
        y += view->height() + ROW_GAP;
    }
    list->setWidth(INNER_WIDTH);
    list->setHeight(std::min(y, maxHeight));
    return list;
}

} // namespace

bool SystemDialog::show(const std::string& title, const std::vector<Row>& rows, const std::vector<Choice>& choices) {
    Stage* stage = Stage::current();
    if (stage)
        stage->add<SystemDialog>(Size{stage->stageWidth(), stage->stageHeight()}, title, rows, choices);
    return stage != nullptr;
}

SystemDialog::SystemDialog(Size stageSize, const std::string& title, const std::vector<Row>& rows,
                           const std::vector<Choice>& choices) {
    add<Quad>(stageSize.width, stageSize.height, Colors::BLACK)->setAlpha(SHADE_ALPHA);
    const auto box = add<Sprite>();
    const auto heading = addParagraph(*box, title, INNER_WIDTH, 34, INK);
    heading->setPosition(MARGIN, MARGIN);
    double y = MARGIN + heading->height() + ROW_GAP;

    const auto list = makeList(rows, stageSize.height * MAX_HEIGHT_SHARE - y - countOf(choices) * CHOICE_HEIGHT);
    list->setPosition(MARGIN, y);
    box->addChild(list);
    y += list->height();
    for (const Choice& choice : choices) {
        addChoice(*box, choice, y);
        y += CHOICE_HEIGHT;
    }
    box->addChildAt(make<Image>(Texture::roundedRectangle(BOX_WIDTH, y, CORNER_DIAMETER, PAPER)), 0);
    box->setPosition((stageSize.width - BOX_WIDTH) / 2, roundHalfUp((stageSize.height - y) / 2));
}

void SystemDialog::addChoice(Sprite& box, const Choice& choice, double y) {
    box.add<Quad>(BOX_WIDTH, 2, RULE)->setY(y);
    const TextStyle style{.fontSize = 28, .color = ACCENT, .hAlign = HAlign::Center, .vAlign = VAlign::Center};
    const auto label = box.add<TextField>(BOX_WIDTH, CHOICE_HEIGHT, choice.label, style);
    label->setY(y);
    make<TapGesture>(label, [this, onChosen = choice.onChosen] {
        dispose();
        onChosen();
    });
}

} // namespace velkaro

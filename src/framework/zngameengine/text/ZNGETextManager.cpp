/*
 * Keeps text formats in a map that belongs to the application's state and builds labels and text
 * fields from them. A factory call looks up a copy of the format, turns it into a style and then
 * applies the extras. Because objects are built from copies, registering, removing or shrinking a
 * format changes only what is made later.
 */
#include "framework/zngameengine/text/ZNGETextManager.h"

#include "library/localization/Locale.h"
#include "platform/core/ApplicationState.h"
#include "platform/core/Log.h"

namespace velkaro {

namespace {

struct TextFormats {
    std::map<std::string, ZNGETextFormat> byId;
};

std::map<std::string, ZNGETextFormat>& formats() {
    return applicationState<TextFormats>().byId;
}

template <class T> void applyCommon(T& object, const ZNGETextExtras& extras) {
    // A new object always gets a position, 0 where none is given; size and text are touched only
    // when given.
    object.setPosition(extras.x.value_or(0), extras.y.value_or(0));
    if (extras.width)
        object.setWidth(*extras.width);
    if (extras.height)
        object.setHeight(*extras.height);
    if (extras.text)
        object.setText(*extras.text);
}

Ref<Label> makeLabel(const std::optional<ZNGETextFormat>& format, ZNGETextFormat::Alignment hAlign, int leading,
                     int indent, const ZNGETextExtras& extras) {
    TextStyle style;
    // Without a format `leading` and `indent` are dropped too, unlike in `ZNGETextField`.
    if (format) {
        style = ZNGETextFormat::getTextFormatNative(*format);
        style.hAlign = ZNGETextFormat::getHAlignNative(hAlign);
        style.leading = leading;
        style.indent = indent;
        // Settled once from the language, whatever the text; a `ZNGETextField` goes by the
        // characters of its text as well.
        style.embedFonts = !Locale::getInstance().isOdd();
        style.effects = format->filters;
    }
    Ref<Label> label = make<Label>("", style);
    label->setWordWrap(extras.wordWrap);
    applyCommon(*label, extras);
    return label;
}

} // namespace

void ZNGETextManager::registerFormat(const std::string& id, ZNGETextFormat format) {
    formats()[id] = std::move(format);
}

void ZNGETextManager::unregisterFormat(const std::string& id) {
    formats().erase(id);
}

// Acts on the formats registered so far, and calls add up: 12 reduced by 2 twice is 8. A negative
// amount enlarges.
void ZNGETextManager::reduceGlobalFontSize(int amount) {
    for (auto& [id, format] : formats())
        format.fontSize -= amount;
}

std::optional<ZNGETextFormat> ZNGETextManager::getFormat(const std::string& id) {
    if (const auto found = formats().find(id); found != formats().end())
        return found->second;
    log::warning("WARNING - ZNGETextManager.getFormat(): Format not found for ID: {}", id);
    return std::nullopt;
}

Ref<Label> ZNGETextManager::getLabel(const std::string& formatId, Alignment hAlign, Alignment /*vAlign*/, int leading,
                                     int indent, const ZNGETextExtras& extras) {
    return makeLabel(getFormat(formatId), hAlign, leading, indent, extras);
}

Ref<Label> ZNGETextManager::getTextRenderer(const std::string& formatId, Alignment hAlign, Alignment /*vAlign*/,
                                            int leading, int indent, const ZNGETextExtras& extras) {
    const std::optional<ZNGETextFormat> format = getFormat(formatId);
    // An unknown format thus gives an empty label at 0, 0, while `getLabel` still sets the text.
    return makeLabel(format, hAlign, leading, indent, format ? extras : ZNGETextExtras{});
}

Ref<ZNGETextField> ZNGETextManager::getTextfield(const std::string& formatId, Alignment hAlign, Alignment vAlign,
                                                 int leading, int indent, const ZNGETextExtras& extras) {
    Ref<ZNGETextField> field = make<ZNGETextField>(getFormat(formatId), hAlign, vAlign, leading, indent);
    field->setAutoSize(extras.autoSize);
    // Goes through the field's own `setText`, so the font may change here.
    applyCommon(*field, extras);
    return field;
}

Ref<ZNGETextField> ZNGETextManager::getSimpleTextfield(const std::string& formatId, const ZNGETextExtras& extras) {
    return getTextfield(formatId, {}, {}, 0, 0, extras);
}

} // namespace velkaro

#pragma once

#include "framework/zngameengine/text/ZNGETextField.h"
#include "platform/ui/Label.h"

namespace velkaro {

/// What to set on a new text object: `{.text = name, .width = 200}`.
struct ZNGETextExtras {
    std::optional<std::string> text = {};
    std::optional<double> x = {};
    std::optional<double> y = {};
    std::optional<double> width = {};
    std::optional<double> height = {};
    /// For labels and renderers.
    bool wordWrap = false;
    /// For text fields.
    AutoSize autoSize = AutoSize::None;
};

/// The text formats by id, and the factory of text objects. An unknown id is traced and gives the default look.
class ZNGETextManager {
public:
    using Alignment = ZNGETextFormat::Alignment;

    ZNGETextManager() = delete;

    static void registerFormat(const std::string& id, ZNGETextFormat format);
    static void unregisterFormat(const std::string& id);
    /// Text objects that exist keep their size.
    static void reduceGlobalFontSize(int amount);
    static std::optional<ZNGETextFormat> getFormat(const std::string& id);

    /// Labels and renderers take no notice of `vAlign`.
    static Ref<Label> getLabel(const std::string& formatId, Alignment hAlign = {}, Alignment vAlign = {},
                               int leading = 0, int indent = 0, const ZNGETextExtras& extras = {});
    /// A label for another control to draw with. It gets its extras only when the format exists.
    static Ref<Label> getTextRenderer(const std::string& formatId, Alignment hAlign = {}, Alignment vAlign = {},
                                      int leading = 0, int indent = 0, const ZNGETextExtras& extras = {});
    static Ref<ZNGETextField> getTextfield(const std::string& formatId, Alignment hAlign = {}, Alignment vAlign = {},
                                           int leading = 0, int indent = 0, const ZNGETextExtras& extras = {});
    static Ref<ZNGETextField> getSimpleTextfield(const std::string& formatId, const ZNGETextExtras& extras = {});
};

} // namespace velkaro

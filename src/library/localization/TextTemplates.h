#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velkaro {

/// What fills a placeholder: a text, a number in its shortest form, or "null" for none.
struct TextArgument {
    TextArgument(const char* value) : text(value) {}
    TextArgument(std::string value) : text(std::move(value)) {}
    TextArgument(std::string_view value) : text(value) {}
    TextArgument(const std::optional<std::string>& value) : text(value.value_or("null")) {}
    TextArgument(double value);
    template <std::integral T> TextArgument(T value) : text(std::to_string(value)) {}

    std::string text;
};

using TextArguments = std::vector<TextArgument>;

/// The template language of the texts: the placeholders "&1", "&2" and so on, then bracket expressions such as
/// "[*,&1,2]", "[constant]" or "[function,argument]". An expression without a value stays as written.
class TextTemplates {
public:
    using Function = std::function<std::string(const std::vector<std::string>& arguments)>;

    /// Arguments go in one after the other, so one may hold a later one's placeholder, or an expression.
    std::string fill(std::string_view text, const TextArguments& arguments) const;

    /// An id is a word of letters, digits and underscores; the setters throw for any other.
    void setConstant(const std::string& id, double value);
    void unsetConstant(const std::string& id) { _definedConstants.erase(id); }
    void setFunction(const std::string& id, Function callback);
    void unsetFunction(const std::string& id) { _definedFunctions.erase(id); }
    void disposeAllMath();

private:
    std::string evaluateOnce(const std::string& text) const;
    std::string valueOf(std::string_view expression) const;

    std::map<std::string, double> _definedConstants;
    std::map<std::string, Function> _definedFunctions;
};

} // namespace velkaro

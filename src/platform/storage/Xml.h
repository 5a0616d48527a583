#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velkaro {

/// An XML element with all that it holds, as a plain value.
struct XmlElement {
    /// The document's root element; nothing when it is malformed or nested too deep. Safe on any thread.
    static std::optional<XmlElement> parse(std::string_view document);

    std::optional<std::string> attribute(std::string_view key) const;
    /// Nothing when the attribute is absent or no finite number.
    std::optional<double> number(std::string_view key) const;
    /// The first child of that name, or null.
    const XmlElement* child(std::string_view childName) const;

    std::string name;
    std::string text;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;
};

} // namespace velkaro

/*
 * Turns XML text into a tree of plain values that owns its strings, so that nothing in it depends
 * on the parser's document once `parse` returns. The lookups then scan that tree in document
 * order.
 */
#include "platform/storage/Xml.h"

#include "platform/core/Numbers.h"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>

namespace velkaro {

namespace {

// The root counts as 1, so 32 nested levels are read, and an element on a 33rd refuses the whole
// document.
constexpr int MAX_DEPTH = 32;

bool copyInto(XmlElement& element, const pugi::xml_node& node, int depth) {
    element.name = node.name();
    element.text = node.child_value();
    for (const pugi::xml_attribute& attribute : node.attributes())
        element.attributes.emplace_back(attribute.name(), attribute.value());
    // Comments and text nodes are passed over. The reference from `emplace_back` stays valid,
    // since the recursion only grows the child's own list.
    for (const pugi::xml_node& child : node.children())
        if (child.type() == pugi::node_element &&
            (depth == MAX_DEPTH || !copyInto(element.children.emplace_back(), child, depth + 1)))
            return false;
    return true;
}

} // namespace

std::optional<XmlElement> XmlElement::parse(std::string_view document) {
    pugi::xml_document parsed;
    XmlElement root;
    if (!parsed.load_buffer(document.data(), document.size()) || !copyInto(root, parsed.document_element(), 1))
        return std::nullopt;
    return root;
}

std::optional<std::string> XmlElement::attribute(std::string_view key) const {
    for (const auto& [attributeName, value] : attributes)
        if (attributeName == key)
            return value;
    return std::nullopt;
}

std::optional<double> XmlElement::number(std::string_view key) const {
    const auto value = attribute(key);
    // Absent and empty values take the same way out as infinite ones: the finite check below.
    const double read = value && !value->empty() ? toNumber(*value) : NOT_A_NUMBER;
    return std::isfinite(read) ? std::optional(read) : std::nullopt;
}

const XmlElement* XmlElement::child(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? nullptr : &*found;
}

} // namespace velkaro

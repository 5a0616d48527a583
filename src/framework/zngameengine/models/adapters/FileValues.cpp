/*
 * Converts loosely typed JSON values into the texts, numbers, flags and lists that the template
 * readers store. The overloads that take an entry and a key fetch the member and hand it to the
 * single-value ones, so the conversion rules sit in one place. Among the field functions an
 * unusable value becomes a default, and only `required` ends the load, through `rejectFile`.
 */
#include "framework/zngameengine/models/adapters/FileValues.h"

#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

#include <stdexcept>

namespace velkaro {

void rejectFile(const std::string& reason) {
    log::error("A configuration file cannot be used: {}", reason);
    throw std::runtime_error(reason);
}

std::vector<std::pair<std::string, const Json&>> entriesOf(const Json& container) {
    auto entries = json::members(container);
    // A container is either an object or a list, so only one of the two sources adds entries. For
    // a list the current size is the position, which names the first element "0".
    for (const Json& element : json::elements(container))
        entries.emplace_back(std::to_string(entries.size()), element);
    return entries;
}

namespace field {

std::string text(const Json& value) {
    if (const auto number = json::number(value))
        return toText(*number);
    if (const auto flag = json::boolean(value))
        return *flag ? "true" : "false";
    return json::text(value).value_or("");
}

double real(const Json& value) {
    if (const auto digits = json::text(value))
        return toNumber(*digits);
    return json::number(value).value_or(NOT_A_NUMBER);
}

std::string text(const Json& entry, std::string_view key) {
    return text(json::member(entry, key));
}

double real(const Json& entry, std::string_view key) {
    return real(json::member(entry, key));
}

int integer(const Json& entry, std::string_view key) {
    return toInt(real(entry, key));
}

bool flag(const Json& entry, std::string_view key) {
    return json::isTruthy(json::member(entry, key));
}

std::vector<std::string> texts(const Json& entry, std::string_view key) {
    std::vector<std::string> list;
    for (const Json& element : json::elements(entry, key))
        list.push_back(text(element));
    return list;
}

int leadingInteger(std::string_view text) {
    const std::string_view number = velkaro::text::trimmed(text);
    // Cuts at the first character that is neither a sign nor a digit, so "12.7" gives 12 and "3e5"
    // gives 3 instead of 300000. Without such a character the whole text is kept.
    return toInt(parseLeadingNumber(number.substr(0, number.find_first_not_of("+-0123456789"))));
}

int parsedInteger(const Json& entry, std::string_view key) {
    return leadingInteger(text(entry, key));
}

double parsedReal(const Json& entry, std::string_view key) {
    return parseLeadingNumber(text(entry, key));
}

bool isGiven(const Json& entry, std::string_view key) {
    return !json::isNull(json::member(entry, key));
}

const Json& required(const Json& entry, std::string_view key, std::string_view owner) {
    // Only absence and null reject the file; an empty text or 0 counts as given.
    if (!isGiven(entry, key))
        rejectFile(fmt::format("{} has no \"{}\"", owner, key));
    return json::member(entry, key);
}

} // namespace field

} // namespace velkaro

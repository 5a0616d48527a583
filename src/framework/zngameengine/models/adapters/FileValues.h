#pragma once

#include "platform/core/Json.h"

namespace velkaro {

/// Logs why a configuration file cannot be used, and throws.
[[noreturn]] void rejectFile(const std::string& reason);

/// The members of an object, or the elements of a list under their positions. They borrow from `container`.
std::vector<std::pair<std::string, const Json&>> entriesOf(const Json& container);

/// How a value of a configuration file becomes a field of a template. The files are loosely typed: a number may stand
/// for a text and a text for a number.
namespace field {

/// Empty for null, a list or an object.
std::string text(const Json& value);
/// Not-a-number for what is no number.
double real(const Json& value);

std::string text(const Json& entry, std::string_view key);
double real(const Json& entry, std::string_view key);
/// Without its fraction; 0 for what is no number.
int integer(const Json& entry, std::string_view key);
/// True for anything but absence, null, false, 0 and the empty text.
bool flag(const Json& entry, std::string_view key);
std::vector<std::string> texts(const Json& entry, std::string_view key);

/// The whole number that a text begins with, else 0.
int leadingInteger(std::string_view text);
int parsedInteger(const Json& entry, std::string_view key);
double parsedReal(const Json& entry, std::string_view key);

/// Whether the member is there and not null.
bool isGiven(const Json& entry, std::string_view key);
/// Rejects the file when the member is not given. `owner` names the entry in the log.
const Json& required(const Json& entry, std::string_view key, std::string_view owner);

} // namespace field

} // namespace velkaro

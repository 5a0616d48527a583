#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velkaro {

/// Plain data. Headers see only this declaration; a source that builds or copies one includes <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

/// A `Json` held by value in a class whose header should not pay for the whole library. Null at first.
class JsonBox {
public:
    JsonBox();
    JsonBox(const Json& value);
    JsonBox(const JsonBox& other);
    JsonBox& operator=(const JsonBox& other);
    JsonBox& operator=(const Json& value);
    ~JsonBox();

    Json& operator*() { return *_value; }
    const Json& operator*() const { return *_value; }
    Json* operator->() { return _value.get(); }
    const Json* operator->() const { return _value.get(); }

private:
    std::unique_ptr<Json> _value;
};

/// Readers that never throw: a member of the wrong type, or of something that is no object, counts as absent.
/// References and pointers borrow from the argument, and end with any insertion into it.
namespace json {

/// Whether an object may name a key twice. Where it may, the last of the two counts.
enum class Keys { LastCounts, Unique };

/// Nothing for a malformed text, or one nested deeper than any of our documents; with `Keys::Unique`, nothing also for
/// one in which an object names a key twice, since which of the two was meant cannot be told.
std::optional<Json> parse(std::string_view text, Keys keys = Keys::LastCounts);
/// Compact, with whole numbers written without a fraction, not-a-number as null and malformed UTF-8 replaced.
std::string write(const Json& value);
/// The bytes of what `write` gives, without writing it.
std::size_t writtenSize(const Json& value);

const Json& null();
/// Null when absent; `has` tells a null member from an absent one.
const Json& member(const Json& object, std::string_view key);
bool has(const Json& object, std::string_view key);

std::optional<std::string> text(const Json& value);
std::optional<double> number(const Json& value);
/// Any number, through `toInt`.
std::optional<int> integer(const Json& value);
std::optional<bool> boolean(const Json& value);

std::optional<std::string> text(const Json& object, std::string_view key);
std::optional<double> number(const Json& object, std::string_view key);
std::optional<int> integer(const Json& object, std::string_view key);
std::optional<bool> boolean(const Json& object, std::string_view key);

bool isNull(const Json& value);
bool isObject(const Json& value);
bool isArray(const Json& value);
/// False for null, false, 0, not-a-number and the empty text.
bool isTruthy(const Json& value);

/// The elements of an array; none for anything else.
std::vector<std::reference_wrapper<const Json>> elements(const Json& array);
std::vector<std::reference_wrapper<const Json>> elements(const Json& object, std::string_view key);
/// The members of an object, in order; none for anything else.
std::vector<std::pair<std::string, const Json&>> members(const Json& object);
/// The texts among an array's elements.
std::vector<std::string> texts(const Json& array);

/// The text, or null for none.
Json fromText(const std::optional<std::string>& text);
/// Equality in which the order of an object's members does not count.
bool equivalent(const Json& left, const Json& right);

} // namespace json

} // namespace velkaro

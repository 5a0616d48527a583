#include "platform/core/Json.h"

#include "platform/core/Numbers.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_set>

namespace velkaro {

JsonBox::JsonBox() : _value(std::make_unique<Json>()) {}
JsonBox::JsonBox(const Json& value) : _value(std::make_unique<Json>(value)) {}
JsonBox::JsonBox(const JsonBox& other) : JsonBox(*other) {}
JsonBox::~JsonBox() = default;

JsonBox& JsonBox::operator=(const JsonBox& other) {
    return *this = *other;
}

JsonBox& JsonBox::operator=(const Json& value) {
    *_value = value;
    return *this;
}

namespace json {

namespace {

// Copying and writing recurse, so an outsider must not choose the depth.
constexpr int MAX_DEPTH = 64;
constexpr double MAX_EXACT_INTEGER = 0x1p53;

bool nestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inText = false;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char character = text[index];
        if (inText && character == '\\')
            ++index;
        else if (character == '"')
            inText = !inText;
        else if (!inText && (character == '[' || character == '{') && ++depth > MAX_DEPTH)
            return true;
        else if (!inText && (character == ']' || character == '}'))
            --depth;
    }
    return false;
}

void dropEmptyFractions(Json& value) {
    if (value.is_structured()) {
        for (Json& inner : value)
            dropEmptyFractions(inner);
    } else if (value.is_number_float()) {
        const auto number = value.get<double>();
        if (number == std::trunc(number) && std::abs(number) <= MAX_EXACT_INTEGER)
            value = toInt64(number);
    }
}

const Json* find(const Json& object, std::string_view key) {
    if (object.is_object())
        for (const auto& [name, value] : object.get_ref<const Json::object_t&>())
            if (name == key)
                return &value;
    return nullptr;
}

/// Reads a text only to tell whether some object in it names a key twice. It builds nothing, so it costs one pass.
class RepeatedKeys {
public:
    bool found() const { return _found; }

    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(Json::number_integer_t) { return true; }
    bool number_unsigned(Json::number_unsigned_t) { return true; }
    bool number_float(Json::number_float_t, const std::string&) { return true; }
    bool string(std::string&) { return true; }
    bool binary(Json::binary_t&) { return true; }
    bool start_object(std::size_t) {
        _open.emplace_back();
        return true;
    }
    bool key(std::string& name) {
        // Stops at the first repeat: the text is refused whatever follows.
        _found = !_open.back().insert(name).second;
        return !_found;
    }
    bool end_object() {
        _open.pop_back();
        return true;
    }
    bool start_array(std::size_t) { return true; }
    bool end_array() { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    /// The keys of each object that is open at the moment, innermost last.
    std::vector<std::unordered_set<std::string>> _open;
    bool _found = false;
};

} // namespace

std::optional<Json> parse(std::string_view text, Keys keys) {
    if (nestsTooDeep(text))
        return std::nullopt;
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded())
        return std::nullopt;
    if (keys == Keys::Unique) {
        RepeatedKeys repeats;
        Json::sax_parse(text, &repeats);
        if (repeats.found())
            return std::nullopt;
    }
    return std::optional<Json>(std::in_place, std::move(value));
}

std::string write(const Json& value) {
    Json tidy = value;
    dropEmptyFractions(tidy);
    return tidy.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& null() {
    static const Json value;
    return value;
}

const Json& member(const Json& object, std::string_view key) {
    const Json* found = find(object, key);
    return found ? *found : null();
}

bool has(const Json& object, std::string_view key) {
    return find(object, key) != nullptr;
}

std::optional<std::string> text(const Json& value) {
    return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

std::optional<double> number(const Json& value) {
    return value.is_number() ? std::optional(value.get<double>()) : std::nullopt;
}

std::optional<int> integer(const Json& value) {
    return value.is_number() ? std::optional(toInt(value.get<double>())) : std::nullopt;
}

std::optional<bool> boolean(const Json& value) {
    return value.is_boolean() ? std::optional(value.get<bool>()) : std::nullopt;
}

std::optional<std::string> text(const Json& object, std::string_view key) {
    return text(member(object, key));
}

std::optional<double> number(const Json& object, std::string_view key) {
    return number(member(object, key));
}

std::optional<int> integer(const Json& object, std::string_view key) {
    return integer(member(object, key));
}

std::optional<bool> boolean(const Json& object, std::string_view key) {
    return boolean(member(object, key));
}

bool isNull(const Json& value) {
    return value.is_null();
}

bool isObject(const Json& value) {
    return value.is_object();
}

bool isArray(const Json& value) {
    return value.is_array();
}

bool isTruthy(const Json& value) {
    if (const auto held = number(value))
        return *held != 0 && !std::isnan(*held);
    if (const auto held = text(value))
        return !held->empty();
    return boolean(value).value_or(!value.is_null());
}

std::vector<std::reference_wrapper<const Json>> elements(const Json& array) {
    if (!array.is_array())
        return {};
    const auto& held = array.get_ref<const Json::array_t&>();
    return {held.begin(), held.end()};
}

std::vector<std::reference_wrapper<const Json>> elements(const Json& object, std::string_view key) {
    return elements(member(object, key));
}

std::vector<std::pair<std::string, const Json&>> members(const Json& object) {
    std::vector<std::pair<std::string, const Json&>> found;
    if (object.is_object())
        for (const auto& [name, value] : object.get_ref<const Json::object_t&>())
            found.emplace_back(name, value);
    return found;
}

std::vector<std::string> texts(const Json& array) {
    std::vector<std::string> found;
    for (const Json& element : elements(array))
        if (auto held = text(element))
            found.push_back(std::move(*held));
    return found;
}

Json fromText(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json();
}

bool equivalent(const Json& left, const Json& right) {
    if (left.is_array() && right.is_array())
        return std::equal(left.begin(), left.end(), right.begin(), right.end(), equivalent);
    if (!left.is_object() || !right.is_object())
        return left == right;
    return left.size() == right.size() && std::ranges::all_of(members(left), [&](const auto& entry) {
               const Json* other = find(right, entry.first);
               return other && equivalent(entry.second, *other);
           });
}

} // namespace json

} // namespace velkaro

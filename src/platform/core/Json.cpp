#include "platform/core/Json.h"

#include "platform/core/Numbers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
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

/// Only counts what would be written.
class Counted {
public:
    [[nodiscard]] std::size_t size() const { return _size; }
    void resize(std::size_t size) { _size = size; }
    void append(const char* /*bytes*/, std::size_t count) { _size += count; }
    void append(const char* begin, const char* end) { _size += static_cast<std::size_t>(end - begin); }
    Counted& operator+=(char /*character*/) {
        ++_size;
        return *this;
    }
    Counted& operator+=(std::string_view text) {
        _size += text.size();
        return *this;
    }

private:
    std::size_t _size = 0;
};

/// Writes as the library does in its compact form, whole numbers without a fraction, in one pass without a copy: a
/// savegame holds up to a MiB of text, most of which needs no escape, and the library looks at each byte alone.
template <class Text> class Writer {
public:
    explicit Writer(Text& text) : _text(text) {}

    void write(const Json& value) {
        switch (value.type()) {
        case Json::value_t::object: {
            _text += '{';
            bool isFirst = true;
            for (const auto& [key, member] : value.get_ref<const Json::object_t&>()) {
                if (!std::exchange(isFirst, false))
                    _text += ',';
                writeText(key);
                _text += ':';
                write(member);
            }
            _text += '}';
            break;
        }
        case Json::value_t::array: {
            _text += '[';
            bool isFirst = true;
            for (const Json& element : value.get_ref<const Json::array_t&>()) {
                if (!std::exchange(isFirst, false))
                    _text += ',';
                write(element);
            }
            _text += ']';
            break;
        }
        case Json::value_t::string:
            writeText(value.get_ref<const std::string&>());
            break;
        case Json::value_t::number_integer:
            writeInteger(value.get<std::int64_t>());
            break;
        case Json::value_t::number_unsigned:
            writeInteger(value.get<std::uint64_t>());
            break;
        case Json::value_t::number_float: {
            const auto number = value.get<double>();
            if (number == std::trunc(number) && std::abs(number) <= MAX_EXACT_INTEGER)
                writeInteger(toInt64(number));
            else
                _text += value.dump();
            break;
        }
        default:
            _text += value.dump(-1, ' ', false, Json::error_handler_t::replace);
        }
    }

private:
    template <class Integer> void writeInteger(Integer number) {
        std::array<char, 24> digits{};
        const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), number);
        _text.append(digits.data(), end);
    }

    void writeText(const std::string& text) {
        const std::size_t start = _text.size();
        _text += '"';
        if (!appendEscaped(text)) {
            // Malformed UTF-8, which the library replaces as it always has.
            _text.resize(start);
            _text += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
            return;
        }
        _text += '"';
    }

    /// False for malformed UTF-8.
    bool appendEscaped(std::string_view text) {
        std::size_t plain = 0;
        std::size_t index = 0;
        while (index < text.size()) {
            // Eight bytes at a time while none is a quote, a backslash, a control or beyond ASCII.
            if (index + sizeof(std::uint64_t) <= text.size()) {
                std::uint64_t word = 0;
                std::memcpy(&word, text.data() + index, sizeof word);
                if (!needsLook(word)) {
                    index += sizeof word;
                    continue;
                }
            }
            const auto byte = static_cast<unsigned char>(text[index]);
            if (byte >= 0x80) {
                const std::size_t length = utf8Length(text.substr(index));
                if (length == 0)
                    return false;
                index += length;
                continue;
            }
            if (byte >= 0x20 && byte != '"' && byte != '\\') {
                ++index;
                continue;
            }
            _text.append(text.data() + plain, index - plain);
            appendEscape(byte);
            plain = ++index;
        }
        _text.append(text.data() + plain, text.size() - plain);
        return true;
    }

    static bool needsLook(std::uint64_t word) {
        constexpr std::uint64_t ONES = 0x0101010101010101;
        constexpr std::uint64_t HIGHS = 0x8080808080808080;
        const auto hasZero = [](std::uint64_t value) { return (value - ONES) & ~value & HIGHS; };
        return ((word & HIGHS) | hasZero(word ^ (ONES * '"')) | hasZero(word ^ (ONES * '\\')) |
                ((word - ONES * 0x20) & ~word & HIGHS)) != 0;
    }

    /// The bytes of the well-formed character that begins the text; 0 when it is malformed, overlong, a surrogate or
    /// beyond U+10FFFF.
    static std::size_t utf8Length(std::string_view text) {
        const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
        const unsigned char first = byte(0);
        const std::size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC2 ? 2 : 0;
        if (length == 0 || first > 0xF4 || text.size() < length)
            return 0;
        for (std::size_t index = 1; index < length; ++index)
            if ((byte(index) & 0xC0) != 0x80)
                return 0;
        const unsigned char second = byte(1);
        if ((first == 0xE0 && second < 0xA0) || (first == 0xED && second >= 0xA0) || (first == 0xF0 && second < 0x90) ||
            (first == 0xF4 && second >= 0x90))
            return 0;
        return length;
    }

    void appendEscape(unsigned char byte) {
        switch (byte) {
        case '"':
            _text += "\\\"";
            break;
        case '\\':
            _text += "\\\\";
            break;
        case '\b':
            _text += "\\b";
            break;
        case '\f':
            _text += "\\f";
            break;
        case '\n':
            _text += "\\n";
            break;
        case '\r':
            _text += "\\r";
            break;
        case '\t':
            _text += "\\t";
            break;
        default: {
            constexpr std::string_view HEX = "0123456789abcdef";
            _text += "\\u00";
            _text += HEX[byte >> 4U];
            _text += HEX[byte & 0xFU];
        }
        }
    }

    Text& _text;
};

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
    std::string text;
    Writer(text).write(value);
    return text;
}

std::size_t writtenSize(const Json& value) {
    Counted counted;
    Writer(counted).write(value);
    return counted.size();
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

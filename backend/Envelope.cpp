/*
 * Turns the form of a request into an `Envelope` and an outcome into the text of a reply. The
 * `data` field is decoded from Base64, scanned for oversized objects, parsed, and only then
 * checked against `hash`, since the signed text is put together from its members. Whatever fails
 * on the way leaves as a `Refusal`, which `errorBody` can write out.
 */
#include "backend/Envelope.h"

#include "backend/Params.h"
#include "backend/Secrets.h"
#include "platform/core/Crypto.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace velkaro::backend {

namespace {

// An ordered object finds its members by walking them, so reading one costs the square of their number.
constexpr int MAX_MEMBERS = 512;

// Counts members by their colons, in one pass and without parsing. The stack has a count for each
// open object above a bottom entry that is never removed, so `back()` is valid even after a stray
// brace. An object with 512 members passes; the 513th colon ends the scan.
bool hasCrowdedObject(std::string_view text) {
    std::vector<int> numMembers{0};
    // Within a text, braces and colons do not count, and a backslash skips the next character, so
    // an escaped quote does not end it.
    bool inText = false;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char character = text[index];
        if (character == '"')
            inText = !inText;
        else if (inText)
            index += character == '\\' ? 1 : 0;
        else if (character == '{')
            numMembers.push_back(0);
        else if (character == '}' && numMembers.size() > 1)
            numMembers.pop_back();
        else if (character == ':' && ++numMembers.back() > MAX_MEMBERS)
            return true;
    }
    return false;
}

// "a+b%20c" becomes "a b c". A percent sign without two hex digits after it, as in "%4g" or a
// final "%4", is kept as it stands.
std::string percentDecoded(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char* digits = text.data() + index + 1;
        unsigned char byte = 0;
        if (text[index] == '%' && index + 2 < text.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            index += 2;
        } else {
            decoded += text[index] == '+' ? ' ' : text[index];
        }
    }
    return decoded;
}

// The first field of that name wins, and a missing one reads like an empty one. For the last field
// `find` gives `npos`, and `substr` cuts the overlong length at the end of the form.
std::string formField(std::string_view form, const std::string& name) {
    const std::string prefix = name + "=";
    for (std::size_t start = 0; start < form.size();) {
        const std::string_view field = form.substr(start, form.find('&', start) - start);
        if (field.starts_with(prefix))
            return percentDecoded(field.substr(prefix.size()));
        start += field.size() + 1;
    }
    return {};
}

} // namespace

Envelope openEnvelope(const std::string& form, std::string_view signingKey) {
    std::optional<Json> data = parseBounded(crypto::fromBase64(formField(form, "data")).value_or(""));
    if (!data)
        throw Refusal(code::INVALID_JSON, "Invalid JSON");

    const Params members(*data);
    const std::string controller = members.text("controller", code::NO_PARAMS);
    const std::string action = members.text("action", code::NO_PARAMS);
    const std::string token = members.has("accessToken") ? members.text("accessToken", code::INVALID_ACCESS_TOKEN) : "";
    // Not the code of an unknown token, which would make a player with a mistyped key lose the guest account.
    if (!isSigned(controller + action + token, formField(form, "hash"), signingKey))
        throw Refusal(code::UNAUTHORIZED_USER, "Invalid hash");
    // The token inside `data` and the form's own `access_token` are separate values; the second
    // becomes `providerToken`. `peer` stays empty here, as the form does not supply it.
    return {controller + "/" + action, token, formField(form, "access_token"),
            members.object("params", code::NO_PARAMS)};
}

// Nothing is given both for a crowded text and for one that does not parse, so callers cannot tell
// the two apart.
std::optional<Json> parseBounded(std::string_view text) {
    return hasCrowdedObject(text) ? std::nullopt : json::parse(text);
}

// The payload is joined in as text, which spares copying it into an outer object.
std::string successBody(const Json& payload) {
    return R"({"success":)" + json::write(payload) + "}";
}

std::string errorBody(const Refusal& refusal) {
    return json::write({{"error", {{"code", refusal.code()}, {"desc", refusal.what()}}}});
}

} // namespace velkaro::backend

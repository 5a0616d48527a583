/*
 * Looks up response headers without regard to case, and escapes text byte by byte for use in URLs
 * and forms.
 */
#include "platform/net/Http.h"

#include "platform/core/Text.h"

#include <cctype>
#include <fmt/core.h>

namespace velkaro {

std::optional<std::string> HttpResponse::header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (text::lowerCased(key) == text::lowerCased(name))
            return value;
    return std::nullopt;
}

std::string percentEncoded(std::string_view text) {
    std::string encoded;
    for (const unsigned char byte : text) {
        // Bytes from 0x80 up are always escaped, whatever the locale calls a letter. A space
        // becomes "%20", and a UTF-8 "é" becomes "%C3%A9".
        if (byte < 0x80 && (std::isalnum(byte) || byte == '-' || byte == '.' || byte == '_' || byte == '~'))
            encoded += static_cast<char>(byte);
        else
            encoded += fmt::format("%{:02X}", byte);
    }
    return encoded;
}

} // namespace velkaro

#pragma once

#include "platform/core/Crypto.h"
#include "platform/core/Text.h"

namespace velkaro {

/// Texts and bytes as printable texts. Base64 reads a text as its UTF-8 bytes.
struct Encode {
    Encode() = delete;

    static std::string base64FromString(std::string_view data) { return base64(data); }
    static std::string base64(std::string_view data) { return crypto::toBase64(data); }
    /// Hashes one byte for each character, the character's code; a character from U+0100 up, which has no such
    /// byte, is hashed as its UTF-8 bytes.
    static std::string md5(std::string_view str) {
        std::string message;
        for (const char32_t character : text::decode(str)) {
            if (character < 0x100) {
                message += static_cast<char>(character);
            } else {
                message += text::encode(std::u32string_view(&character, 1));
            }
        }
        return crypto::md5Hex(message);
    }
};

} // namespace velkaro

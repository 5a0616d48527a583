#pragma once

#include "platform/core/Crypto.h"

namespace velkaro {

/// Texts and bytes as printable texts. A text counts as its UTF-8 bytes.
struct Encode {
    Encode() = delete;

    static std::string base64FromString(std::string_view data) { return base64(data); }
    static std::string base64(std::string_view data) { return crypto::toBase64(data); }
    static std::string md5(std::string_view str) { return crypto::md5Hex(str); }
};

} // namespace velkaro

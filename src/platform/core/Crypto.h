#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Digests and encodings. Bytes travel in `std::string`; hexadecimal output is lower-case. Safe on any thread.
namespace velkaro::crypto {

std::string hmacSha256Hex(std::string_view key, std::string_view message);
std::string sha256Hex(std::string_view bytes);
std::string md5Hex(std::string_view bytes);

std::string toHex(std::string_view bytes);
std::string toBase64(std::string_view bytes);
/// Nothing for a text that is not base64. The padding may be left out.
std::optional<std::string> fromBase64(std::string_view text);

/// Unpredictable bytes for keys and tokens, whatever the game's seed.
std::string randomBytes(int count);
/// Takes as long wherever the two differ.
bool equalInConstantTime(std::string_view left, std::string_view right);

} // namespace velkaro::crypto

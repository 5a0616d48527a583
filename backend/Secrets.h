#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace velkaro::backend {

/// 256 bits from the system's generator, as hexadecimal digits.
[[nodiscard]] std::string makeSecret();

/// Whether `signature` is the hexadecimal HMAC-SHA256 of the message, compared in constant time.
[[nodiscard]] bool isSigned(std::string_view message, std::string_view signature, std::string_view signingKey);

/// A fresh salt and the password's scrypt digest under it, in one text.
[[nodiscard]] std::string hashPassword(std::string_view password);
[[nodiscard]] bool matchesPassword(std::string_view password, std::string_view hashed);

/// The signing key that a data folder keeps, readable by its owner only and made at the first call.
[[nodiscard]] std::string keptSigningKey(const std::filesystem::path& dataFolder);

} // namespace velkaro::backend

/*
 * Makes random secrets, checks signatures, hashes passwords and keeps the signing key in a file. A
 * stored password is its salt, a colon and the digest, so `matchesPassword` can hash again under
 * the same salt and compare the whole text.
 */
#include "backend/Secrets.h"

#include "platform/core/Crypto.h"
#include "platform/core/Disk.h"
#include "platform/core/Settings.h"
#include "platform/core/Text.h"

#include <array>
#include <openssl/evp.h>

namespace velkaro::backend {

namespace {

constexpr int SECRET_BYTES = 32;
// The stored text does not record these three costs, so changing one makes existing hashes stop
// matching. Together they take 128 * 16384 * 8 bytes, or 16 MiB, for a hash.
constexpr std::uint64_t SCRYPT_COST = 1U << 14U;
constexpr std::uint64_t SCRYPT_BLOCK_SIZE = 8;
constexpr std::uint64_t SCRYPT_LANES = 1;

std::string hashWithSalt(std::string_view password, std::string_view salt) {
    const std::vector<unsigned char> saltBytes(salt.begin(), salt.end());
    std::array<unsigned char, SECRET_BYTES> digest{};
    if (EVP_PBE_scrypt(password.data(), password.size(), saltBytes.data(), saltBytes.size(), SCRYPT_COST,
                       SCRYPT_BLOCK_SIZE, SCRYPT_LANES, 0, digest.data(), digest.size()) != 1)
        throw std::runtime_error("Cannot hash a password");
    return std::string(salt) + ":" + crypto::toHex(std::string(digest.begin(), digest.end()));
}

} // namespace

std::string makeSecret() {
    return crypto::toHex(crypto::randomBytes(SECRET_BYTES));
}

bool isSigned(std::string_view message, std::string_view signature, std::string_view signingKey) {
    return crypto::equalInConstantTime(crypto::hmacSha256Hex(signingKey, message), signature);
}

std::string hashPassword(std::string_view password) {
    return hashWithSalt(password, makeSecret());
}

bool matchesPassword(std::string_view password, std::string_view hashed) {
    return crypto::equalInConstantTime(hashWithSalt(password, hashed.substr(0, hashed.find(':'))), hashed);
}

std::string keptSigningKey(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / "signing.key";
    const std::string kept = disk::read(file).value_or("");
    // Trimming lets the file end in a line break. A missing or blank file leads to a new key,
    // under which earlier signatures no longer match.
    if (const std::string_view key = text::trimmed(kept); !key.empty())
        return std::string(key);

    std::string key = makeSecret();
    // A key that could not be kept is not used, as the next start would make another.
    if (!disk::write(file, key))
        throw StartError("cannot write " + file.string());
    return key;
}

} // namespace velkaro::backend

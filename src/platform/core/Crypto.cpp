/*
 * Wraps OpenSSL's digests, signatures, randomness and base64 encoding so that callers handle only
 * strings. Digests are computed into a fixed buffer on the stack and leave as hexadecimal text
 * through toHex. A failed digest, signature or draw of random bytes throws, while a text that
 * cannot be decoded gives nothing.
 */
#include "platform/core/Crypto.h"

#include "platform/core/Numbers.h"

#include <array>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <stdexcept>

namespace velkaro::crypto {

namespace {

constexpr std::string_view BASE64_DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

using Digest = std::array<char, EVP_MAX_MD_SIZE>;

unsigned char* raw(char* bytes) {
    return reinterpret_cast<unsigned char*>(bytes);
}

const unsigned char* raw(const char* bytes) {
    return reinterpret_cast<const unsigned char*>(bytes);
}

std::string digestHex(const EVP_MD* kind, std::string_view bytes) {
    Digest digest{};
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), raw(digest.data()), &size, kind, nullptr))
        throw std::runtime_error("A digest could not be computed");
    // Only the first `size` bytes of the buffer are filled: 32 for SHA-256, which makes 64 digits,
    // and 16 for MD5.
    return toHex({digest.data(), size});
}

} // namespace

std::string hmacSha256Hex(std::string_view key, std::string_view message) {
    Digest digest{};
    unsigned size = 0;
    // An empty view may hold a null pointer, so an empty key is passed as a valid pointer with
    // length zero.
    if (!HMAC(EVP_sha256(), key.empty() ? "" : key.data(), countOf(key), raw(message.data()), message.size(),
              raw(digest.data()), &size))
        throw std::runtime_error("A signature could not be computed");
    return toHex({digest.data(), size});
}

std::string sha256Hex(std::string_view bytes) {
    return digestHex(EVP_sha256(), bytes);
}

std::string md5Hex(std::string_view bytes) {
    return digestHex(EVP_md5(), bytes);
}

std::string toHex(std::string_view bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    // The byte must be unsigned: a negative char would shift to a negative index. 0xA7 gives "a"
    // and then "7".
    for (const unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0xF];
    }
    return text;
}

std::string toBase64(std::string_view bytes) {
    // Four digits for every three bytes begun, plus the zero that EVP_EncodeBlock writes at the
    // end. Four bytes need 9 characters, and the resize then keeps the 8 it reports.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(raw(text.data()), raw(bytes.data()), countOf(bytes)));
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding)
        text.remove_suffix(1);
    // A single digit left over carries six bits, too few for a byte.
    if (text.size() % 4 == 1)
        return std::nullopt;
    std::string bytes;
    unsigned bits = 0;
    int bitCount = 0;
    for (const char digit : text) {
        const auto value = BASE64_DIGITS.find(digit);
        if (value == std::string_view::npos)
            return std::nullopt;
        // Old bits are never cleared; they move up and the cast to char drops them. For "TQ" the
        // digits 19 and 16 make 1232, and shifting out the 4 surplus bits leaves 77, the letter M.
        bits = bits << 6 | static_cast<unsigned>(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    return bytes;
}

std::string randomBytes(int count) {
    std::string bytes(count, '\0');
    // Throwing keeps the zeros of the untouched buffer from passing for random bytes.
    if (RAND_bytes(raw(bytes.data()), count) != 1)
        throw std::runtime_error("The system has no randomness to give");
    return bytes;
}

bool equalInConstantTime(std::string_view left, std::string_view right) {
    return left.size() == right.size() && CRYPTO_memcmp(left.data(), right.data(), left.size()) == 0;
}

} // namespace velkaro::crypto

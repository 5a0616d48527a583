/*
 * Runs the conversion helpers for numbers, text, dates, digests and JSON on fixed inputs and
 * compares the results with known ones. Most cases stand in tables of input and expected output,
 * and a failure prints the input concerned. Where a conversion has an inverse, the same table is
 * often read in both directions. The functions are called directly, without a test runtime.
 */
#include "platform/core/Crypto.h"
#include "platform/core/Date.h"
#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace velkaro {
namespace {

template <class From, class To> using Table = std::vector<std::pair<From, To>>;

TEST(Numbers, CutWrapAndRound) {
    // The fraction is cut towards zero and the rest wraps at 2^32 into the signed range:
    // 4294967301 is 2^32 + 5 and gives 5, and 1e300 is a multiple of 2^32 and gives 0.
    for (const auto& [number, whole] : Table<double, int>{{2.9, 2},
                                                          {-2.9, -2},
                                                          {NOT_A_NUMBER, 0},
                                                          {UNBOUNDED, 0},
                                                          {2147483648.0, -2147483648},
                                                          {4294967301.0, 5},
                                                          {1e300, 0}})
        EXPECT_EQ(toInt(number), whole) << number;
    EXPECT_EQ(roundHalfUp(2.5), 3);
    // A half goes towards positive infinity, where std::round would give -3.
    EXPECT_EQ(roundHalfUp(-2.5), -2);
}

TEST(Numbers, BecomeTheirShortestTextAndAreReadBack) {
    // Negative zero loses its sign in the text, and reading it back still passes because 0 equals
    // -0.0.
    for (const auto& [number, text] : Table<double, std::string>{{500, "500"},
                                                                 {-0.0, "0"},
                                                                 {0.1 + 0.2, "0.30000000000000004"},
                                                                 {1772625600000, "1772625600000"},
                                                                 {1e21, "1e+21"},
                                                                 {1e-7, "1e-7"},
                                                                 {-UNBOUNDED, "-Infinity"}}) {
        EXPECT_EQ(toText(number), text);
        EXPECT_EQ(toNumber(text), number);
    }
    // Both numbers are exact in binary, so these are true halves, and they go up, not to the even
    // digit.
    EXPECT_EQ(toFixed(2.5, 0), "3");
    EXPECT_EQ(toFixed(1.25, 1), "1.3");
    EXPECT_EQ(toNumber(" 0x1F "), 31);
    EXPECT_EQ(parseLeadingNumber("12.5px"), 12.5);
    for (const char* text : {"12px", "nan", "--1", "0x", "."})
        EXPECT_TRUE(std::isnan(toNumber(text))) << text;
}

TEST(Text, GoesByCharacters) {
    EXPECT_EQ(text::length("¡Año ⚽𝄞!"), 8);
    // The last argument is a count, not an end: five characters from index 2. The clef is one
    // character, though it takes four bytes in UTF-8 and two units in UTF-16.
    EXPECT_EQ(text::cut("¡Año ⚽𝄞!", 2, 5), "ño ⚽𝄞");
    EXPECT_EQ(text::cut("año", 9), "");
    EXPECT_EQ(text::upperCased("campeón, ñu"), "CAMPEÓN, ÑU");
    // A lead byte without its continuation becomes the replacement character.
    EXPECT_EQ(text::cut("a\xC3", 0), "a\uFFFD");
}

TEST(Date, ReadsIsoTexts) {
    constexpr double noon = 1772625600000;
    // An offset is taken off, so 13:30 at +01:30 is noon. A time without a zone counts as UTC, and
    // a date alone as its midnight.
    for (const auto& [text, moment] : Table<const char*, double>{{"2026-03-04T12:00:00Z", noon},
                                                                 {"2026-03-04T13:30:00.250+01:30", noon + 250},
                                                                 {"2026-03-04T12:00", noon},
                                                                 {"2026-03-04", noon - 12 * date::HOUR}})
        EXPECT_EQ(date::parseIso(text), moment) << text;
    for (const char* text :
         {"", "soon", "2026-02-30", "2026-03-04T12", "2026-03-04T12:61:00Z", "2026-03-04T12:00:00Zulu"})
        EXPECT_TRUE(std::isnan(date::parseIso(text))) << text;
    EXPECT_EQ(date::toIso(noon + 7), "2026-03-04T12:00:00.007Z");
}

TEST(Crypto, MatchesThePublishedVectors) {
    // RFC 4231, cases 2 and 6.
    EXPECT_EQ(crypto::hmacSha256Hex("Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // A key of 131 bytes exceeds SHA-256's block of 64 and so has to be hashed first.
    EXPECT_EQ(crypto::hmacSha256Hex(std::string(131, '\xAA'), "Test Using Larger Than Block-Size Key - Hash Key First"),
              "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
    // RFC 1321.
    EXPECT_EQ(crypto::md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(crypto::md5Hex("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
    // RFC 4648.
    for (const auto& [bytes, text] :
         Table<std::string, std::string>{{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(crypto::toBase64(bytes), text);
        EXPECT_EQ(crypto::fromBase64(text), bytes);
    }
    EXPECT_FALSE(crypto::fromBase64("Zm9v!"));
}

TEST(JsonText, KeepsOrderAndDoublesAndRefusesWhatIsUnsafe) {
    const std::string text = R"({"b":500,"a":[0.30000000000000004,null],"c":"[{\""})";
    Json document = json::parse(text).value();
    // A double without a fraction must be written like the integer it replaces, keeping its place
    // before "a".
    document["b"] = 500.0;
    EXPECT_EQ(json::write(document), text);
    EXPECT_FALSE(json::text(document, "b"));
    EXPECT_FALSE(json::parse("{\"a\":"));
    // Brackets this deep are refused as an error, not followed until the stack runs out.
    EXPECT_FALSE(json::parse(std::string(100000, '[') + std::string(100000, ']')));
    // By default the last of two equal keys wins. Keys::Unique refuses them at any depth, yet
    // allows the same key in different objects.
    EXPECT_EQ(json::parse(R"({"a":1,"a":2})"), Json({{"a", 2}}));
    EXPECT_FALSE(json::parse(R"({"a":1,"b":[{"c":{"a":2,"a":3}}]})", json::Keys::Unique));
    EXPECT_TRUE(json::parse(R"({"a":{"a":1},"b":[{"a":1},{"a":2}]})", json::Keys::Unique));
    EXPECT_TRUE(json::equivalent(*json::parse(R"([{"a":1,"b":2}])"), *json::parse(R"([{"b":2.0,"a":1}])")));
    EXPECT_FALSE(json::equivalent(*json::parse(R"({"a":null})"), *json::parse(R"({"b":null})")));
}

TEST(JsonText, IsWrittenAsTheLibraryWritesItWithWholeNumbersWithoutAFraction) {
    // Built from single characters, because a zero byte would end a string literal.
    const std::string controls = {'\0', '\x01', '\x1f', '\b', '\f', '\n', '\r', '\t', '\x7f'};
    const std::vector<std::string> texts = {
        "",
        "plain words longer than eight bytes",
        "quote \" backslash \\ solidus / " + controls + " at every place in a word: 1234567\"",
        "ñandú, 漢字 and 🎉 among ASCII",
        "\xC3\x28 malformed \xE2\x82 cut \xF0\x9F\x98",
        "\xC0\xAF overlong, \xED\xA0\x80 a surrogate, \xF4\x90\x80\x80 beyond, \xFF",
        std::string(100, 'x') + "\"" + std::string(3, '\n'),
    };
    for (const std::string& text : texts) {
        // Each text serves as key and as value. The two differ in -0.0 and 3.0, which must come
        // out as 0 and 3; malformed UTF-8 is replaced on both sides.
        const Json value = {{text, {text, 1.5, -0.0, 3.0, 1e300, -7, 18446744073709551615U, true, nullptr}}};
        const Json tidy = {{text, {text, 1.5, 0, 3, 1e300, -7, 18446744073709551615U, true, nullptr}}};
        EXPECT_EQ(json::write(value), tidy.dump(-1, ' ', false, Json::error_handler_t::replace)) << text;
        EXPECT_EQ(json::writtenSize(value), json::write(value).size()) << text;
    }
}

} // namespace
} // namespace velkaro

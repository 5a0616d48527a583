#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace velkaro::backend {

/// The protocol's error codes. They are texts: "605.10" is not "605.1".
namespace code {
inline constexpr std::string_view INVALID_JSON = "10";
inline constexpr std::string_view INVALID_ACCESS_TOKEN = "205";
inline constexpr std::string_view UNAUTHORIZED_USER = "300";
inline constexpr std::string_view NO_USERNAME = "301";
inline constexpr std::string_view NO_EMAIL = "302";
inline constexpr std::string_view NO_PASSWORD = "303";
inline constexpr std::string_view USER_NOT_FOUND = "304";
inline constexpr std::string_view DUPLICATED_USER = "305";
inline constexpr std::string_view INVALID_PROVIDER_ACCESS_TOKEN = "306";
inline constexpr std::string_view DUPLICATED_FACEBOOK_USER = "307";
inline constexpr std::string_view NO_SAVEGAME_ID = "400";
inline constexpr std::string_view NO_SAVEGAME = "401";
inline constexpr std::string_view INVALID_SAVEGAME_ID = "402";
inline constexpr std::string_view SAVEGAME_OUT_OF_DATE = "405";
inline constexpr std::string_view NO_PARAMS = "600";
inline constexpr std::string_view NO_PLATFORM = "603.1";
inline constexpr std::string_view NO_POINTS = "604.0";
inline constexpr std::string_view NO_RANKING_KEY = "604.1";
inline constexpr std::string_view NO_KEY_ITEM = "605.0";
inline constexpr std::string_view NO_ITEM = "605.1";
inline constexpr std::string_view NOT_COINS_ENOUGH = "605.2";
inline constexpr std::string_view NOT_ITEMS_ENOUGH = "605.3";
inline constexpr std::string_view NO_INAPP_ID = "605.5";
inline constexpr std::string_view NO_RECEIPT = "605.6";
inline constexpr std::string_view INVALID_INAPP_ID = "605.7";
inline constexpr std::string_view INVALID_RECEIPT = "605.8";
inline constexpr std::string_view INVALID_RECEIPT_PLATFORM = "605.10";
inline constexpr std::string_view NO_STAGE_TYPE = "606.0";
inline constexpr std::string_view NO_STAGE_KEY = "606.1";
inline constexpr std::string_view NO_ACT_KEY = "606.2";
inline constexpr std::string_view NO_CHAPTER_KEY = "606.3";
inline constexpr std::string_view NO_IS_WINNER = "606.4";
inline constexpr std::string_view NO_RIVAL_SAVEGAME_ID = "606.5";
inline constexpr std::string_view INVALID_NUM_COMPLETED_CAMPAIGN = "606.13";
inline constexpr std::string_view NO_HERO_KEY = "607.0";
inline constexpr std::string_view NO_HERO_NEW_LEVEL = "607.1";
inline constexpr std::string_view NO_HERO_LEVEL = "607.2";
inline constexpr std::string_view INVALID_LEVEL = "607.3";
inline constexpr std::string_view NO_MAX_LEVEL_STRETCH = "607.4";
inline constexpr std::string_view INVALID_MAX_LEVEL_STRETCH = "607.5";
inline constexpr std::string_view INVALID_ITEM = "608.0";
inline constexpr std::string_view NO_AMOUNT = "608.1";
inline constexpr std::string_view NO_REWARDS = "608.2";
inline constexpr std::string_view NO_PACKET_ID = "608.3";
inline constexpr std::string_view NO_ID = "609.0";
/// A call asked about by its request id that may have been applied too long ago to be remembered still.
inline constexpr std::string_view FORGOTTEN_REQUEST_ID = "609.6";
/// A request id that is not a text of 1 to 64 bytes.
inline constexpr std::string_view INVALID_REQUEST_ID = "609.7";
inline constexpr std::string_view INVALID_TYPE_ACCOUNT = "609.2";
inline constexpr std::string_view NO_PROVIDER = "609.3";
inline constexpr std::string_view SERVER_UNAVAILABLE = "911";
/// Refused for load, untried: a login, registration or guest that may well succeed a little later.
inline constexpr std::string_view TRY_LATER = "912";
} // namespace code

/// Ends a call with an error reply and undoes whatever the call had changed.
class Refusal : public std::runtime_error {
public:
    /// `code` is one of the constants above; the description may be shown to the player.
    Refusal(std::string_view code, const std::string& description) : std::runtime_error(description), _code(code) {}

    [[nodiscard]] std::string_view code() const { return _code; }

private:
    std::string_view _code;
};

} // namespace velkaro::backend

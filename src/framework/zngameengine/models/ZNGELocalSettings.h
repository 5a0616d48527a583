/*
 * Offers the device settings as typed getters and setters over a single JSON object. Switches are
 * read through `flag` and changed through `setFlag`, which also stores the object, and a toggle is
 * one read followed by one such write. Event marks live in the same object, under keys made from a
 * prefix and a ranking key.
 */
#pragma once

#include "platform/core/Json.h"
#include "platform/core/Object.h"

namespace velkaro {

/// What the device remembers whoever is logged in. Every change is stored before its call returns.
class ZNGELocalSettings final : public Object {
public:
    // The name of the record. The constants below are keys within it, so changing one makes the
    // values already stored on devices unreachable.
    static constexpr const char* LOCAL_SETTINGS_KEY = "local_settings";
    static constexpr const char* SOUND_KEY = "soundEnabled";
    static constexpr const char* MUSIC_KEY = "musicEnabled";
    static constexpr const char* NOTIFICATIONS_KEY = "notificationsEnabled";
    static constexpr const char* GOOGLE_PLAY_KEY = "googlePlayEnabled";
    static constexpr const char* NOTIFICATIONS_TOKEN = "notificationsToken";
    // Not among the defaults that the constructor writes, so it reads false until it is set.
    static constexpr const char* NOTIFICATIONS_INITIALIZED = "notificationsInitialized";
    // This and the next are prefixes, not whole keys: an underscore and the ranking key follow.
    static constexpr const char* NOTIFICATIONS_EVENT_START = "notifications_start";
    static constexpr const char* NOTIFICATIONS_EVENT_END = "notifications_end";

    static ZNGELocalSettings& instance();

    /// Throws unless `instance` is the caller.
    ZNGELocalSettings();

    bool soundEnabled() const { return flag(SOUND_KEY); }
    void setSoundEnabled(bool enabled) { setFlag(SOUND_KEY, enabled); }
    void toggleSoundEnabled() { setSoundEnabled(!soundEnabled()); }

    bool musicEnabled() const { return flag(MUSIC_KEY); }
    void setMusicEnabled(bool enabled) { setFlag(MUSIC_KEY, enabled); }
    void toggleMusicEnabled() { setMusicEnabled(!musicEnabled()); }

    bool notificationsEnabled() const { return flag(NOTIFICATIONS_KEY); }
    void setNotificationsEnabled(bool enabled) { setFlag(NOTIFICATIONS_KEY, enabled); }
    void toggleNotificationEnabled() { setNotificationsEnabled(!notificationsEnabled()); }

    /// Whether to sign in to the game services at start.
    bool googlePlayEnabled() const { return flag(GOOGLE_PLAY_KEY); }
    void setGooglePlayEnabled(bool enabled) { setFlag(GOOGLE_PLAY_KEY, enabled); }

    bool notificationsInitialized() const { return flag(NOTIFICATIONS_INITIALIZED); }
    void setNotificationsInitialized(bool initialized) { setFlag(NOTIFICATIONS_INITIALIZED, initialized); }

    /// The push token that the backend last accepted.
    std::optional<std::string> notificationsToken() const { return json::text(*_data, NOTIFICATIONS_TOKEN); }
    void setNotificationsToken(const std::string& token);

    void setEventStartNotificationSent(const std::string& rankingKey);
    void setEventEndNotificationSent(const std::string& rankingKey);
    bool getEventStartNotificationSent(const std::string& rankingKey) const;
    bool getEventEndNotificationSent(const std::string& rankingKey) const;

private:
    // A key that yields no boolean counts as false, which is why the switches that start enabled
    // need stored defaults.
    bool flag(std::string_view key) const { return json::boolean(*_data, key).value_or(false); }
    void setFlag(const std::string& key, bool value);
    void flush() const;

    // The working copy, filled by the constructor and not read again from the record afterwards.
    JsonBox _data;
};

} // namespace velkaro

/*
 * Keeps the device's switches, push token and sent-notification marks in one JSON record. The
 * record is read once, when the singleton is first requested, and each setter changes the copy in
 * memory and then writes it back whole. A flag in the application state ties construction to
 * `instance`.
 */
#include "framework/zngameengine/models/ZNGELocalSettings.h"

#include "platform/core/ApplicationState.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/Records.h"

#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

struct State {
    Ref<ZNGELocalSettings> instance;
    bool isMakingInstance = false;
};

// Gives each ranking its own mark: "notifications_start" and ranking "r7" make
// "notifications_start_r7".
std::string eventMark(const char* kind, const std::string& rankingKey) {
    return kind + ("_" + rankingKey);
}

} // namespace

ZNGELocalSettings& ZNGELocalSettings::instance() {
    State& state = applicationState<State>();
    if (!state.instance) {
        state.isMakingInstance = true;
        state.instance = make<ZNGELocalSettings>();
    }
    return *state.instance;
}

ZNGELocalSettings::ZNGELocalSettings() {
    // The exchange lowers the flag while reading it, so one raise by `instance` admits one
    // construction.
    if (!std::exchange(applicationState<State>().isMakingInstance, false))
        throw std::logic_error("Singleton can only be accessed through Singleton.instance");
    _data = runtime().records().read(LOCAL_SETTINGS_KEY);
    // Defaults go only into an empty record. Otherwise the stored choices stand, and a switch
    // missing from them reads as false.
    if (!_data->empty())
        return;
    for (const char* key : {SOUND_KEY, MUSIC_KEY, NOTIFICATIONS_KEY, GOOGLE_PLAY_KEY})
        (*_data)[key] = true;
    flush();
}

void ZNGELocalSettings::setNotificationsToken(const std::string& token) {
    (*_data)[NOTIFICATIONS_TOKEN] = token;
    flush();
}

void ZNGELocalSettings::setEventStartNotificationSent(const std::string& rankingKey) {
    setFlag(eventMark(NOTIFICATIONS_EVENT_START, rankingKey), true);
}

void ZNGELocalSettings::setEventEndNotificationSent(const std::string& rankingKey) {
    setFlag(eventMark(NOTIFICATIONS_EVENT_END, rankingKey), true);
}

// Marks are only ever written as true, so finding one is enough.
bool ZNGELocalSettings::getEventStartNotificationSent(const std::string& rankingKey) const {
    return json::has(*_data, eventMark(NOTIFICATIONS_EVENT_START, rankingKey));
}

bool ZNGELocalSettings::getEventEndNotificationSent(const std::string& rankingKey) const {
    return json::has(*_data, eventMark(NOTIFICATIONS_EVENT_END, rankingKey));
}

void ZNGELocalSettings::setFlag(const std::string& key, bool value) {
    (*_data)[key] = value;
    flush();
}

void ZNGELocalSettings::flush() const {
    runtime().records().write(LOCAL_SETTINGS_KEY, *_data);
}

} // namespace velkaro

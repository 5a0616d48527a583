/*
 * Writes down what three analytics services are told, in one journal file for each service. A
 * service puts its arguments into a JSON array and hands it to its own journal, which adds the
 * time and the name of the call. Before a line is appended the journal checks the size of the
 * file, and moves a full one aside.
 */
#include "platform/services/desktop/AnalyticsJournal.h"

#include "platform/core/Date.h"
#include "platform/core/Disk.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/AnalyticsServices.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

/// The receipt and its signature come after these.
constexpr std::size_t PUBLIC_PURCHASE_ARGUMENTS = 5;

// Tries the types in turn. A value of none of them becomes null, which keeps the arguments after
// it at their positions.
Json toJson(const Value& value) {
    if (const auto text = value.find<std::string>())
        return *text;
    if (const auto number = value.find<double>())
        return *number;
    if (const auto flag = value.find<bool>())
        return *flag;
    if (const auto list = value.find<std::vector<std::string>>())
        return *list;
    return nullptr;
}

class JournaledWebAnalytics final : public WebAnalyticsService {
public:
    // The flag's old value is returned while it is set, so the first call gives true and later
    // ones false.
    bool createTracker(const std::string&) override { return !std::exchange(_hasTracker, true); }

    void sendEvent(const std::string& category, const std::string& action, const std::string& label, int value,
                   const Parameters& extra) override {
        _journal.write("event", Json::array({category, action, label, value, extra}));
    }

    void sendScreenView(const std::string& name, const Parameters& extra) override {
        _journal.write("screenView", Json::array({name, extra}));
    }

private:
    AnalyticsJournal _journal{AnalyticsJournal::WEB};
    bool _hasTracker = false;
};

class JournaledAttribution final : public AttributionService {
public:
    void start(const Configuration& configuration) override {
        _journal.write("start", Json::array({configuration.environment, configuration.logLevel}));
    }

    void track(const std::string& eventToken, const std::optional<Revenue>& revenue) override {
        // The length of the array tells the cases apart: three elements with revenue, one without.
        _journal.write("track", revenue ? Json::array({eventToken, revenue->amount, revenue->currencyCode})
                                        : Json::array({eventToken}));
    }

private:
    AnalyticsJournal _journal{AnalyticsJournal::ATTRIBUTION};
};

} // namespace

Ref<WebAnalyticsService> WebAnalyticsService::makeDefault() {
    return make<JournaledWebAnalytics>();
}

Ref<AttributionService> AttributionService::makeDefault() {
    return make<JournaledAttribution>();
}

AnalyticsJournal::AnalyticsJournal(std::string_view name)
    : _path(runtime().dataFolder() / "analytics" / (std::string(name) + ".jsonl")) {}

void AnalyticsJournal::write(std::string_view call, const Json& arguments) const {
    // Without a folder the call is dropped, and the caller is not told.
    if (!disk::makeFolders(_path.parent_path()))
        return;
    std::error_code error;
    // A file that does not exist yet sets `error`, and is not renamed. As the size is checked
    // before the line is added, a file of 262,143 bytes still takes a whole line; from 262,144 on,
    // `web.jsonl` first becomes `web.old.jsonl`. When the rename fails, the line goes to the full
    // file.
    if (const auto size = std::filesystem::file_size(_path, error); !error && size >= MAX_BYTES)
        std::filesystem::rename(_path, std::filesystem::path(_path).replace_extension(".old.jsonl"), error);
    const Json line = {{"at", date::toIso(runtime().utcNow())}, {"call", call}, {"arguments", arguments}};
    std::ofstream(_path, std::ios::app) << json::write(line) << '\n';
}

Value JournaledGameAnalytics::call(std::string_view function, const Arguments& arguments) {
    // Cuts the list before anything is converted. An initialization is journaled with an empty
    // array, and a purchase of seven arguments keeps its first five.
    std::size_t count = arguments.size();
    if (function == "initializeWithGameKey")
        count = 0;
    else if (function == "addBusinessEventWithCurrency")
        count = std::min(count, PUBLIC_PURCHASE_ARGUMENTS);
    Json written = Json::array();
    for (std::size_t index = 0; index < count; ++index)
        written.push_back(toJson(arguments[index]));
    _journal.write(function, written);
    return {};
}

} // namespace velkaro

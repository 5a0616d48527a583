/*
 * Copies the game variables into ZNGEGlobalModel, with one exception: the difficulty chances go to
 * the ZNGlobalModel singleton. Single values are written only when the file gives them. Start
 * messages are taken from the current platform's list, filtered by isComplete and then built by
 * readStartMessage, which resolves its texts through localizedText. Achievements become a standard
 * or an incremental object depending on their type.
 */
#include "framework/zngameengine/models/adapters/ZNGEGlobalModelAdapter.h"

#include "framework/znengine/ZNGlobalModel.h"
#include "framework/zngameengine/models/adapters/FileValues.h"
#include "framework/zngameengine/utils/ZNGEPlatformUtils.h"
#include "library/localization/Locale.h"

namespace velkaro {

namespace {

// The row is added before its thresholds are read, so an empty row keeps its index: [[0.2, 0.5],
// []] gives two rows, the second one empty.
std::vector<std::vector<double>> readChances(const Json& rows) {
    std::vector<std::vector<double>> table;
    for (const Json& row : json::elements(rows)) {
        table.emplace_back();
        for (const Json& threshold : json::elements(row))
            table.back().push_back(field::real(threshold));
    }
    return table;
}

// A version that isNumericVersion refuses is treated like an absent one and comes back empty.
std::string numericVersion(const Json& message, std::string_view key) {
    const std::string version = field::text(message, key);
    return ZNGEPlatformUtils::isNumericVersion(version) ? version : "";
}

Ref<ZNGEAchievement> readAchievement(const std::string& key, const Json& entry) {
    if (json::isNull(entry))
        rejectFile("the achievement \"" + key + "\" is null");
    // Any type other than the incremental one, a missing type included, gives a standard
    // achievement with a single pair of store ids.
    if (field::text(entry, "type") != ZNGEAchievement::INCREMENTAL_TYPE) {
        auto single = make<ZNGEAchievementStandard>(key, field::text(entry, "ios"), field::text(entry, "android"));
        single->title = field::text(entry, "name");
        single->description = field::text(entry, "description");
        return single;
    }

    // An incremental achievement has no store ids of its own; they sit in its children, one per
    // element of ids, in file order.
    auto ladder = make<ZNGEAchievementIncremental>(key);
    for (const Json& child : json::elements(entry, "ids"))
        ladder->children.push_back({field::integer(child, "numSteps"), field::text(child, "ios"),
                                    field::text(child, "android"), field::text(child, "name"),
                                    field::text(child, "description")});
    return ladder;
}

} // namespace

void ZNGEGlobalModelAdapter::initModel(ZNGEGlobalModel& entity, const Json& data) const {
    if (field::isGiven(data, "difficultyChances"))
        ZNGlobalModel::instance().difficultyChances = readChances(json::member(data, "difficultyChances"));
    // The member name is text and leadingInteger turns it into the index. Names that yield the
    // same number share a slot, and the later one wins.
    for (const auto& [size, factor] : json::members(json::member(data, "damageFactors")))
        entity.damageFactors[field::leadingInteger(size)] = field::real(factor);
    if (field::isGiven(data, "healthIncreasePerSecond"))
        entity.healthIncreasePerSecond = field::real(data, "healthIncreasePerSecond");
    if (field::isGiven(data, "healthLowLimitWarning"))
        entity.healthLowLimitWarning = field::real(data, "healthLowLimitWarning");

    // Incomplete messages are skipped without a log entry or an error.
    for (const Json& message : json::elements(json::member(data, MESSAGES_ID), ZNGEPlatformUtils::contentPlatform()))
        if (isComplete(message))
            entity.startMessages.push_back(readStartMessage(message));

    for (const auto& [key, entry] : json::members(json::member(data, "achievements")))
        entity.achievements[key] = readAchievement(key, entry);
}

bool ZNGEGlobalModelAdapter::isComplete(const Json& message) {
    // An id and a title are required, plus a message or a picture. A message with id, title and
    // picture passes; one with just id and title does not.
    return json::has(message, ID_LBL) && json::has(message, TITLE_LBL) &&
           (json::has(message, MESSAGE_LBL) || json::has(message, PICTURE_LBL));
}

ZNGEStartMessageInfo ZNGEGlobalModelAdapter::readStartMessage(const Json& entry) {
    // Designated initializers must follow the order in which ZNGEStartMessageInfo declares its
    // members. The removable member is true only for the exact text "true".
    return {
        .id = field::text(entry, ID_LBL),
        .minVersion = numericVersion(entry, MIN_VERSION_LBL),
        .maxVersion = numericVersion(entry, MAX_VERSION_LBL),
        .showFrecuency = field::text(entry, SHOW_FREC_LBL),
        .removable = json::text(entry, REMOVABLE__LBL) == "true",
        .title = localizedText(entry, TITLE_LBL),
        .message = localizedText(entry, MESSAGE_LBL),
        .url = field::text(entry, URL_LBL),
        .urlText = localizedText(entry, URL_TEXT_LBL),
        .picture = localizedText(entry, PICTURE_LBL),
        .section = field::text(entry, SECTION_LBL),
    };
}

std::string ZNGEGlobalModelAdapter::localizedText(const Json& message, std::string_view key) {
    // An absent text is normal, since a message may have a picture and no body, so it gives an
    // empty string.
    if (!json::has(message, key))
        return {};
    const Json& texts = field::required(message, key, "the start message \"" + field::text(message, ID_LBL) + "\"");
    // With {"default": "Hi", "es": "Hola"} a device set to "es" gets "Hola" and one set to "fr"
    // gets "Hi". An empty translation also falls back to the default text.
    const std::string own = field::text(texts, Locale::getInstance().language());
    return own.empty() ? field::text(texts, DEFAULT_LANGUAGE_LBL) : own;
}

} // namespace velkaro

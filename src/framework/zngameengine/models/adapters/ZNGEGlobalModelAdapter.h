/*
 * Declares the reader that fills ZNGEGlobalModel, together with the JSON labels of a start
 * message. The static helpers split the work on a message: check it, build it, choose its
 * language.
 */
#pragma once

#include "framework/zngameengine/models/ZNGEGlobalModel.h"
#include "framework/zngameengine/models/adapters/IZNGEAdapter.h"

namespace velkaro {

/// Reads the game-variables file. A key that the file lacks keeps the model's default.
class ZNGEGlobalModelAdapter : public IZNGEAdapter<ZNGEGlobalModel> {
public:
    // Top-level member under which the messages are grouped by platform; the labels after it
    // belong to a single message.
    static constexpr const char* MESSAGES_ID = "startMessages";
    static constexpr const char* ID_LBL = "id";
    static constexpr const char* MIN_VERSION_LBL = "minVersion";
    static constexpr const char* MAX_VERSION_LBL = "maxVersion";
    static constexpr const char* SHOW_FREC_LBL = "showFrecuency";
    static constexpr const char* REMOVABLE__LBL = "removable";
    static constexpr const char* TITLE_LBL = "title";
    static constexpr const char* MESSAGE_LBL = "message";
    static constexpr const char* URL_LBL = "url";
    static constexpr const char* URL_TEXT_LBL = "urlText";
    static constexpr const char* PICTURE_LBL = "picture";
    static constexpr const char* SECTION_LBL = "section";
    // Stands beside the language codes inside a localized text and is read when the current
    // language has no text.
    static constexpr const char* DEFAULT_LANGUAGE_LBL = "default";

    void initModel(ZNGEGlobalModel& entity, const Json& data) const override;

private:
    static bool isComplete(const Json& message);
    static ZNGEStartMessageInfo readStartMessage(const Json& entry);
    static std::string localizedText(const Json& message, std::string_view key);
};

} // namespace velkaro

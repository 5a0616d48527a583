/*
 * Lists the path patterns of the game's assets and turns a pattern with its values into a path, an
 * asset name or a full URL. Each public function first fills the pattern through
 * `parsePathFromTemplate`; all but that one then take the name from the result or put a root
 * before it. The variadic templates stay thin, and the private functions behind them take plain
 * strings. Nothing here keeps state of its own, but the alternative root can change while the
 * application runs.
 */
#pragma once

#include "library/localization/TextTemplates.h"

namespace velkaro {

/// Where the game's assets live. A pattern without a root counts from any of the asset roots.
struct ZNGEAssetsData {
    // The closing slash is needed, because filled patterns are appended to this root and the
    // localized one as they are.
    static constexpr const char* ASSETS_ABSOLUTE_PATH = "app:/assets/";
    static constexpr const char* ASSETS_LOCALIZED_ABSOLUTE_PATH = "app:/assets/localized/";
    static constexpr const char* ASSETS_GUI_RELATIVE_PATH = "gui";
    static constexpr const char* ASSETS_FIRST_LAUNCH_COMMON_DIRECTORY_ABSOLUTE_PATH = "app:/assets/firstLaunch/";

    // These two take a language, and the rest an id.
    static constexpr const char* ASSETS_FIRST_LAUNCH_LOCALE_FILE_ABSOLUTE_PATH = "app:/assets/firstLaunchLocalized/&1/";
    // With "en" this becomes "app:/texts/common/en.json". The root is already in the pattern, so
    // fill it with `parsePathFromTemplate`; the functions that add a root would put a second one
    // in front.
    static constexpr const char* ASSETS_TEXTS_COMMON_ABSOLUTE_PATH = "app:/texts/common/&1.json";

    // Both marks take the same id: 12 gives "heroes/hero_12/12_actor.png". Asset managers go by
    // file name without the folder, so the id in the file name is what keeps two heroes' pictures
    // apart.
    static constexpr const char* ASSETS_HERO_ACTOR_PATH = "heroes/hero_&1/&1_actor.png";
    static constexpr const char* ASSETS_HERO_BODY_PATH = "heroes/hero_&1/&1_body.png";
    static constexpr const char* ASSETS_HERO_FACE_PATH = "heroes/hero_&1/&1_face.png";
    static constexpr const char* ASSETS_HERO_CARD_PATH = "heroes/hero_&1/&1_card.png";
    static constexpr const char* ASSETS_HERO_FX_PATH = "heroes/hero_&1/&1_FX_voice.mp3";
    static constexpr const char* ASSETS_HERO_COVER_PATH = "heroes/hero_&1/&1_cover.png";
    static constexpr const char* ASSETS_HERO_ATTACK_PATH = "heroes/hero_&1/&1_attack.png";

    // A folder, with its closing slash, where the patterns below name single files in it.
    static constexpr const char* ACT_PATH = "acts/act_&1/";
    static constexpr const char* ACT_BG_PATH = "acts/act_&1/&1_bg.jpg";
    static constexpr const char* ACT_BG1_PATH = "acts/act_&1/&1_bg1.png";
    static constexpr const char* ACT_BG2_PATH = "acts/act_&1/&1_bg2.png";
    static constexpr const char* ACT_BG3_PATH = "acts/act_&1/&1_bg3.png";
    static constexpr const char* ACT_MAIN_PICTURE_PATH = "acts/act_&1/&1_main_picture.png";

    static constexpr const char* ASSETS_EVENT_BACKGROUND_PATH = "events_assets/event_&1/&1_background.png";
    // For id 5, an unpacked folder "5_gaf" beside the local zip is used instead of "5_gaf.zip".
    // `ZNGECustomAssetManager` records that folder as "5_gaf", the same name that
    // `getAssetNameFromTemplate` gives.
    static constexpr const char* ASSETS_EVENT_GAF_PATH = "events_assets/event_&1/&1_gaf.zip";

    static constexpr const char* ASSETS_SECTION_PACK_BG_PATH = "pack_sections/section_&1/&1_background.jpg";
    static constexpr const char* ASSETS_SECTION_PACK_FEATURED_CHARACTERS_PATH =
        "pack_sections/section_&1/&1_featured_characters.png";
    static constexpr const char* ASSETS_SECTION_PACK_BUTTON_PATH = "pack_sections/section_&1/&1_button.png";

    static constexpr const char* ASSETS_POWER_ICON_PATH = "powers/power_&1/&1_power_icon.png";
    // Also a zip that an unpacked folder of the same name can replace.
    static constexpr const char* ASSETS_POWER_ANIM_PATH = "powers/power_&1/&1_power_anim.zip";
    static constexpr const char* ASSETS_POWER_SOUND_PATH = "powers/power_&1/&1_power_sound.mp3";

    static constexpr const char* ITEM_PATH = "items/item_&1/&1_item.png";

    // There are only static members, so no object is ever needed.
    ZNGEAssetsData() = delete;

    // Values are passed on in the order given, so the first one belongs to "&1".
    static std::string parsePathFromTemplate(std::string_view pattern, const auto&... values) {
        return fill(pattern, {TextArgument(values)...});
    }
    /// The name under which an asset manager holds the asset.
    static std::string getAssetNameFromTemplate(std::string_view pattern, const auto&... values) {
        // Folder and extension are both dropped: `ITEM_PATH` with 7 gives "7_item".
        return nameOf(parsePathFromTemplate(pattern, values...));
    }
    // Builds the place among the downloads without checking that a file is there.
    static std::string getAssetStorageAbsolutePathFromTemplate(std::string_view pattern, const auto&... values) {
        return inStorage(parsePathFromTemplate(pattern, values...));
    }
    static std::string getAssetApplicationLocalizedAbsolutePathFromTemplate(std::string_view pattern,
                                                                            const auto&... values) {
        return ASSETS_LOCALIZED_ABSOLUTE_PATH + parsePathFromTemplate(pattern, values...);
    }
    static std::string getAssetApplicationAbsolutePathFromTemplate(std::string_view pattern, const auto&... values) {
        return ASSETS_ABSOLUTE_PATH + parsePathFromTemplate(pattern, values...);
    }
    /// None until the alternative root is set.
    static std::optional<std::string> getAlternativeAssetAbsolutePathFromTemplate(std::string_view pattern,
                                                                                  const auto&... values) {
        return inAlternativeRoot(parsePathFromTemplate(pattern, values...));
    }
    /// Looks in the downloads, the localized folder, the application and the alternative root, in this order. An asset
    /// that is nowhere gets its place among the downloads.
    static std::string getAssetFirstExistingAbsolutePath(std::string_view pattern, const auto&... values) {
        // The result may name a file that does not exist, so a caller that needs the file must
        // still check. The search runs again at each call, so a finished download is found the
        // next time.
        return firstExisting(parsePathFromTemplate(pattern, values...));
    }

private:
    static std::string fill(std::string_view pattern, const TextArguments& values);
    static std::string nameOf(const std::string& path);
    static std::string inStorage(const std::string& path);
    static std::optional<std::string> inAlternativeRoot(const std::string& path);
    static std::string firstExisting(const std::string& path);
};

} // namespace velkaro

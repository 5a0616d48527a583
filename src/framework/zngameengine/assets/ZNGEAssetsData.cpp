/*
 * Turns a filled-in asset path into full URLs under the various asset roots and picks the first
 * one that exists. The templates in the header do the filling and pass plain strings to these
 * functions, which add the root and ask the file system or the expansion file.
 */
#include "framework/zngameengine/assets/ZNGEAssetsData.h"

#include "framework/zngameengine/assets/APKExpansionFilesManager.h"
#include "framework/zngameengine/assets/ZNGECustomAssetManager.h"
#include "framework/zngameengine/utils/ZNGEPlatformUtils.h"
#include "library/localization/Locale.h"
#include "library/utils/StringUtils.h"
#include "library/utils/cache/LocalCacheLoader.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/FileSystem.h"

namespace velkaro {

namespace {

// Leaves one slash at the joint: "root" or "root/" with "/a.png" or "a.png" gives "root/a.png".
std::string joined(std::string root, std::string_view path) {
    if (!root.ends_with('/'))
        root += '/';
    return root.append(path.substr(path.starts_with('/') ? 1 : 0));
}

// The platform and the prefix are tested first, so the expansion file is searched only on Android
// and only for its own URLs.
bool isInExpansionFile(const std::string& url) {
    return ZNGEPlatformUtils::isAndroid() && url.starts_with(APKExpansionFilesManager::EXPANSION_STORAGE) &&
           expansionFilesManager().existsFile(url);
}

} // namespace

std::string ZNGEAssetsData::fill(std::string_view pattern, const TextArguments& values) {
    return Locale::getInstance().parseText(pattern, values);
}

// "heroes/hero_7/7_card.png" gives "7_card". Without a dot, `rfind` gives `npos` and the whole
// file name is kept.
std::string ZNGEAssetsData::nameOf(const std::string& path) {
    const std::string fileName = StringUtils::getFileNameFromPath(path);
    return fileName.substr(0, fileName.rfind('.'));
}

std::string ZNGEAssetsData::inStorage(const std::string& path) {
    return joined(LocalCacheLoader::assetsStorageDirectory(), path);
}

std::optional<std::string> ZNGEAssetsData::inAlternativeRoot(const std::string& path) {
    const std::optional<std::string> root = ZNGECustomAssetManager::alternativeStorageAssetPath();
    return root ? std::optional(joined(*root, path)) : std::nullopt;
}

std::string ZNGEAssetsData::firstExisting(const std::string& path) {
    const FileSystem& files = runtime().files();
    for (const std::string& url : {inStorage(path), ASSETS_LOCALIZED_ABSOLUTE_PATH + path, ASSETS_ABSOLUTE_PATH + path})
        if (files.exists(url))
            return url;
    // Only this root can point into the expansion file, whose entries are looked up through its
    // manager.
    if (const auto url = inAlternativeRoot(path); url && (isInExpansionFile(*url) || files.exists(*url)))
        return *url;
    return inStorage(path);
}

} // namespace velkaro

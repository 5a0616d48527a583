/*
 * Loads a queue of files a few at a time and stores them in the asset manager. Each file is
 * fetched, may be swapped for an alternative that the manager names, and is then marked finished.
 * Its asset waits in `_files` until every file of the same name has finished, because a picture
 * and its atlas description are stored together. Each finished file makes room for the next, and
 * after the last one the manager is told to finish its loads.
 */
#include "platform/assets/AssetLoad.h"

#include "platform/audio/Sound.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/render/Picture.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/Xml.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

/// Enough to keep the decoders busy, without holding every picture's pixels at once.
constexpr std::size_t FILES_AT_ONCE = 6;
/// A file counts for no more than this until it has been stored, so that only the end reports 1.
constexpr double SHARE_OF_DOWNLOAD = 0.9;

} // namespace

AssetManager::Load::Load(AssetManager& manager, std::vector<Queued> queue, Callback<double> onProgress)
    : _manager(&manager), _onProgress(std::move(onProgress)) {
    for (Queued& queued : queue)
        _files.push_back({std::move(queued)});
}

void AssetManager::Load::construct() {
    Object::construct();
    // Posted rather than run at once, so the creator holds the load before any file is requested.
    runtime().post(guard([this] {
        _begun = true;
        loadMore();
    }));
}

void AssetManager::Load::onDispose() {
    _onProgress = nullptr;
    Object::onDispose();
}

void AssetManager::Load::complete() {
    // Copied first, because disposing clears the member; the final 1 is reported once the load has
    // ended.
    const Callback<double> onProgress = _onProgress;
    dispose();
    onProgress(1);
}

void AssetManager::Load::loadMore() {
    // Started minus finished is the number under way. Of ten files six start here, and each one
    // that finishes lets another begin.
    while (!isDisposed() && _started < _files.size() && _started - _finished < FILES_AT_ONCE) {
        const std::size_t index = _started++;
        load(index, [this, index](const RawAsset& asset) { offerReplacement(index, asset); });
    }
    if (!isDisposed() && isLoaded())
        _manager->finishLoads();
}

void AssetManager::Load::load(std::size_t index, Callback<RawAsset> onLoaded) {
    const auto onProgress = [this, index](double ratio) {
        double& progress = _files[index].progress;
        // Progress never falls, even when a replacement starts downloading from zero. A ratio of
        // 0.5 counts as 0.45.
        progress = std::max(progress, std::min(ratio, 1.0) * SHARE_OF_DOWNLOAD);
        reportProgress();
    };
    _manager->loadRawAsset(_files[index].url, guard(onProgress),
                           guard([onLoaded](const RawAsset& asset) { onLoaded(asset); }));
}

void AssetManager::Load::offerReplacement(std::size_t index, const RawAsset& asset) {
    // A file that gave nothing is finished as it is, without asking for an alternative.
    if (std::holds_alternative<std::monostate>(asset))
        return finish(index, asset);
    _manager->getAlternativeAsset(_files[index].url, asset, guard([this, index, asset](const std::string& url) {
                                      if (url.empty())
                                          return finish(index, asset);
                                      // The new URL also decides the extension by which the bytes
                                      // are stored, while the asset keeps its name. The
                                      // replacement goes straight to `finish`, so it is not
                                      // replaced in turn.
                                      _files[index].url = url;
                                      load(index,
                                           [this, index](const RawAsset& replacement) { finish(index, replacement); });
                                  }));
}

void AssetManager::Load::finish(std::size_t index, RawAsset asset) {
    File& file = _files[index];
    // A second answer for the same file is dropped, or `_finished` would count it twice and the
    // load could end early.
    if (std::exchange(file.finished, true))
        return;
    file.progress = 1;
    file.asset = std::move(asset);
    // A picture cannot be stored before it is known whether a description of its name comes with it.
    if (std::ranges::all_of(_files, [&](const File& other) { return other.finished || other.name != file.name; }))
        runtime().runProtected([&] { storeAllNamed(file.name); });
    if (++_finished < _files.size())
        reportProgress();
    loadMore();
}

void AssetManager::Load::reportProgress() {
    // Files weigh the same whatever their size: one finished and one half downloaded give (1 +
    // 0.45) / 2 = 0.725.
    double sum = 0;
    for (const File& file : _files)
        sum += file.progress;
    // A ratio of 1 is held back here, since `complete` reports it.
    if (const double ratio = sum / static_cast<double>(_files.size()); ratio < 1)
        runtime().runProtected([&] { _onProgress(ratio); });
}

// Collects the picture and the description first, as they may stand in either order in the queue,
// and joins them after the loop. Sounds, documents, objects and bytes are stored on the way.
void AssetManager::Load::storeAllNamed(const std::string& name) {
    const File* pictureFile = nullptr;
    std::shared_ptr<Picture> picture;
    std::optional<XmlElement> description;
    for (File& file : _files) {
        if (file.name != name || isDisposed())
            continue;
        // Taken out of the list, so that the load does not keep the data once it is stored.
        RawAsset asset = std::exchange(file.asset, {});
        if (_manager->_verbose && !std::holds_alternative<std::monostate>(asset))
            log::debug("Adding the asset '{}' from {}", name, file.url);
        if (const auto* sound = std::get_if<Ref<Sound>>(&asset)) {
            _manager->_sounds[name] = *sound;
        } else if (const auto* loaded = std::get_if<std::shared_ptr<Picture>>(&asset)) {
            picture = *loaded;
            pictureFile = &file;
        } else if (auto* bytes = std::get_if<std::string>(&asset)) {
            if (auto found = storeBytes(file, std::move(*bytes)))
                description = std::move(found);
        }
    }
    if (picture && !isDisposed())
        storePicture(*pictureFile, std::move(*picture), description);
    else if (description)
        log::warning("The atlas '{}' has no picture", name);
}

// Returns an atlas description instead of storing it, for the caller to pair with its picture. Any
// other content is filed by extension, or reported when it cannot be parsed, and gives nothing
// back.
std::optional<XmlElement> AssetManager::Load::storeBytes(const File& file, std::string bytes) {
    const std::string extension = text::lowerCased(getExtensionFromUrl(file.url));
    if (extension == "xml" || extension == "pex") {
        std::optional<XmlElement> document = XmlElement::parse(bytes);
        if (!document)
            _manager->reportFailure(file.url, "malformed XML");
        else if (TextureAtlas::isDescription(*document))
            return document;
        else
            _manager->_documents[file.name] = std::make_shared<XmlElement>(std::move(*document));
    } else if (extension == "json") {
        if (std::optional<Json> object = json::parse(bytes))
            *_manager->_objects[file.name] = std::move(*object);
        else
            _manager->reportFailure(file.url, "malformed JSON");
    } else {
        _manager->_bytes[file.name] = std::move(bytes);
        _manager->_byteUrls[file.name] = file.url;
    }
    return std::nullopt;
}

void AssetManager::Load::storePicture(const File& file, Picture picture, const std::optional<XmlElement>& description) {
    // Without a description the whole picture becomes one texture under the file's name.
    if (!description)
        return _manager->addTexture(file.name, Texture::fromPicture(std::move(picture)));
    const std::optional<TextureAtlas> atlas = TextureAtlas::create(std::move(picture), *description);
    if (!atlas)
        return _manager->reportFailure(file.url, "malformed atlas description");
    // The parts are added under the names that the atlas gives them, not the file's, so the whole
    // texture is kept in a list of its own.
    _manager->_wholeTextures.push_back(atlas->whole);
    for (const auto& [name, texture] : atlas->entries())
        _manager->_textures.add(name, texture);
}

} // namespace velkaro

#pragma once

#include "platform/assets/TextureAtlas.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Json.h"
#include "platform/storage/FileSystem.h"

#include <memory>
#include <variant>

namespace velkaro {

class Sound;

/// What loading one file gives: nothing, a picture, a sound or bytes.
using RawAsset = std::variant<std::monostate, std::shared_ptr<Picture>, Ref<Sound>, std::string>;

/// Loads a queue of files and holds what they contain under their base names, which are case-sensitive. A picture and
/// an XML description of one name form an atlas. A file that fails is logged and left out.
///
/// A file is named by a local URL, by an http(s) URL, or by a path, which counts from "app:/".
class AssetManager : public EventDispatcher {
public:
    /// Its data is the URL.
    static constexpr const char* IO_ERROR = "ioError";

    ~AssetManager() override;

    /// Both leave out the query and read "%20" as a blank. The extension has no dot, and may be empty.
    static std::string getBasenameFromUrl(std::string_view url);
    static std::string getExtensionFromUrl(std::string_view url);

    /// Hands a file, or every file beneath a folder, to `enqueueWithName`. A missing one is skipped.
    virtual void enqueue(const std::string& url);
    /// Gives the name under which the file was queued: its base name, unless one is given.
    virtual std::optional<std::string> enqueueWithName(const std::string& url, const std::string& name = {});
    int numQueuedAssets() const { return static_cast<int>(_queue.size()); }

    /// Loads what has been queued. The ratio reaches 1 exactly once and never inside this call, also for an empty queue
    /// and after failures; but not if the manager is purged or disposed first. Loads end in the order begun.
    virtual void loadQueue(Callback<double> onProgress);
    bool isLoading() const { return !_loads.empty(); }

    /// These give nothing for a missing name.
    Ref<Texture> getTexture(std::string_view name) const { return _textures.getTexture(name); }
    Ref<Sound> getSound(std::string_view name) const;
    std::shared_ptr<const XmlElement> getXml(std::string_view name) const;
    /// These two borrow from the manager.
    const Json* getObject(std::string_view name) const;
    const std::string* getByteArray(std::string_view name) const;
    /// Reads the file that a byte array came from again, off the frame thread; nothing for a download. It gives other
    /// bytes when a subclass transformed them or the file has changed, so compare before relying on it.
    Reread rereadByteArray(std::string_view name) const;
    /// Sorted by name, ignoring case.
    std::vector<Ref<Texture>> getTextures(std::string_view prefix) const { return _textures.getTextures(prefix); }
    std::vector<std::string> getSoundNames() const;

    /// The manager disposes the texture with its other assets.
    void addTexture(const std::string& name, const Ref<Texture>& texture);
    void removeByteArray(const std::string& name);

    /// Empties the queue and gives up the loads under way.
    virtual void purgeQueue();
    /// Frees every asset; the manager can be used again. Disposal does this too.
    virtual void reset();
    /// `purgeQueue`, then `reset`.
    virtual void purge();

    /// Whether each asset added is logged. Failures always are.
    void setVerbose(bool verbose) { _verbose = verbose; }

protected:
    /// Reads or downloads one file, then calls `decodeRawAsset`. An override calls `onComplete` exactly once.
    virtual void loadRawAsset(const std::string& url, Callback<double> onProgress, Callback<RawAsset> onComplete);
    /// Passes the bytes through `transformData` and decodes them, off the frame thread, as the extension says.
    void decodeRawAsset(const std::string& url, const std::string& extension, std::string bytes,
                        Callback<RawAsset> onComplete);
    /// Giving nothing drops the asset.
    virtual std::optional<std::string> transformData(std::string bytes, const std::string& url);
    /// Asked for each asset loaded. It answers with the URL to load in its place, or with an empty text to keep it.
    virtual void getAlternativeAsset(const std::string& url, const RawAsset& asset, Callback<std::string> onComplete);
    /// Logs the failure and sends `IO_ERROR`.
    void reportFailure(const std::string& url, std::string_view reason);

    void onDispose() override;

private:
    class Load;
    template <class T> using ByName = std::map<std::string, T, std::less<>>;

    struct Queued {
        std::string url;
        std::string name;
    };

    void download(const std::string& url, Callback<double> onProgress, Callback<RawAsset> onComplete);
    void decodePicture(const std::string& url, std::string bytes, const Callback<RawAsset>& onComplete);
    void decodeSound(const std::string& url, std::string bytes, const Callback<RawAsset>& onComplete);
    void fail(const std::string& url, std::string_view reason, const Callback<RawAsset>& onComplete);
    void finishLoads();

    std::vector<Queued> _queue;
    std::vector<Ref<Load>> _loads;
    TextureTable _textures;
    std::vector<Ref<Texture>> _wholeTextures;
    ByName<Ref<Sound>> _sounds;
    ByName<std::shared_ptr<const XmlElement>> _documents;
    ByName<JsonBox> _objects;
    ByName<std::string> _bytes;
    /// Where each byte array was loaded from.
    ByName<std::string> _byteUrls;
    bool _verbose = false;
};

} // namespace velkaro

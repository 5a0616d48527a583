/*
 * Turns short asset names into URLs under three default folders and hands them to the base
 * manager's queue. The folders are in application state rather than in an instance, so a setter
 * changes what every manager enqueues from then on, while URLs already queued keep the folder they
 * were built with. Loading runs that queue and reports its end to a view, provided the view is
 * still on stage.
 */
#include "framework/zngameengine/assets/CustomAssetManager.h"

#include "platform/core/ApplicationState.h"
#include "platform/display/DisplayObject.h"

namespace velkaro {

namespace {

struct DefaultFolders {
    std::string path;
    std::string sounds;
    std::string pictures;
};

DefaultFolders& folders() {
    return applicationState<DefaultFolders>();
}

} // namespace

std::string CustomAssetManager::path() {
    return folders().path.empty() ? DEFAULT_PATH : folders().path;
}

void CustomAssetManager::setPath(std::string path) {
    folders().path = std::move(path);
}

std::string CustomAssetManager::soundsPath() {
    return folders().sounds.empty() ? DEFAULT_SOUNDS_PATH : folders().sounds;
}

void CustomAssetManager::setSoundsPath(std::string path) {
    folders().sounds = std::move(path);
}

std::string CustomAssetManager::picturesPath() {
    return folders().pictures.empty() ? DEFAULT_PICTURES_PATH : folders().pictures;
}

void CustomAssetManager::setPicturesPath(std::string path) {
    folders().pictures = std::move(path);
}

// Adds no default folder: "gui/main" queues "gui/main.png" and "gui/main.xml".
void CustomAssetManager::enqueueAtlas(const std::string& atlasName) {
    enqueue(atlasName + ".png");
    enqueue(atlasName + ".xml");
}

// Picture and configuration share one base name, which lets `getParticleSystem` find both with a
// single name.
void CustomAssetManager::enqueueParticleSystem(const std::string& name) {
    enqueuePicture(name);
    enqueue(picturesPath() + name + ".pex");
}

void CustomAssetManager::enqueuePicture(const std::string& name) {
    enqueue(picturesPath() + name + ".png");
}

void CustomAssetManager::enqueueJson(const std::string& name) {
    enqueue(path() + name + ".json");
}

void CustomAssetManager::enqueueSound(const std::string& name) {
    enqueue(soundsPath() + name + ".mp3");
}

void CustomAssetManager::load(const Ref<DisplayObject>& view, Callback<> callback) {
    // The weak reference lets the view go away while the queue is still loading.
    loadQueue([this, view = Weak(view), callback](double ratio) {
        if (ratio < 1)
            return;
        // The view is checked only at the end of loading, and in this case `callback` is not
        // called.
        if (!view || !view->stage())
            return dispose();
        callback();
        view->dispatchEventWith(Event::COMPLETE);
    });
}

std::vector<Ref<Texture>> CustomAssetManager::getTexturesByName(const std::vector<std::string>& names) const {
    std::vector<Ref<Texture>> textures;
    textures.reserve(names.size());
    for (const std::string& name : names)
        textures.push_back(getTexture(name));
    return textures;
}

} // namespace velkaro

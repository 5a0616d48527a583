#pragma once

#include "framework/zngameengine/models/adapters/IZNGEAdapter.h"
#include "framework/zngameengine/models/templates/TemplateCollections.h"

namespace velkaro {

/// The templates read so far, through which a section links to an earlier one. A key is a prefix and an id.
class ZNGEReferenceContainer {
public:
    static constexpr const char* POWER = "powerTemplate";
    static constexpr const char* TIER = "tier";
    /// Followed by the id of the item that opens the packet.
    static constexpr const char* PACKET = "packet";
    static constexpr const char* ITEM = "item";
    static constexpr const char* PACK = "pack_";
    static constexpr const char* SCENE_TYPE = "scene_type_";
    static constexpr const char* CHAPTER = "chapter-";

    void addReference(const std::string& key, Ref<Object> entity) { _references[key] = std::move(entity); }

    template <class T> Ref<T> getReference(std::string_view key) const {
        return valueOrDefault(_references, key).template as<T>();
    }

    /// Keyed by what follows the prefix.
    template <class T> TemplateMap<T> getReferencesByPrefix(std::string_view prefix) const {
        TemplateMap<T> found;
        for (const auto& [key, entity] : _references)
            if (key.starts_with(prefix))
                found[key.substr(prefix.size())] = entity.template as<T>();
        return found;
    }

private:
    TemplateMap<Object> _references;
};

/// A reader that adds or follows references. The container must outlive it.
template <class T> class ZNGELinkingAdapter : public IZNGEComponentAdapter<T> {
public:
    explicit ZNGELinkingAdapter(ZNGEReferenceContainer& references) : _references(references) {}

protected:
    ZNGEReferenceContainer& _references;
};

} // namespace velkaro

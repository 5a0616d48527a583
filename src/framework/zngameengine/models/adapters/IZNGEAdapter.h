#pragma once

#include "platform/core/Json.h"
#include "platform/core/Object.h"

namespace velkaro {

/// The reader of one configuration file.
template <class Entity> class IZNGEAdapter {
public:
    virtual ~IZNGEAdapter() = default;

    /// Throws for a file that cannot be used.
    virtual void initModel(Entity& entity, const Json& data) const = 0;
};

/// The reader of one kind of entry.
template <class T> class IZNGEComponentAdapter {
public:
    /// A template with identity is held by a `Ref`, a plain record by value.
    using Model = std::conditional_t<std::derived_from<T, Object>, Ref<T>, T>;

    virtual ~IZNGEComponentAdapter() = default;

    /// The field by which maps of these templates are keyed. A reader with another key hides this.
    static constexpr auto getPropertyId() { return &T::id; }

    virtual Model modelFactory(const Json& /*element*/) const {
        if constexpr (std::derived_from<T, Object>)
            return make<T>();
        else
            return {};
    }

    /// `id` is the entry's member name, or its position in a list.
    virtual void initModel(T& model, const Json& element, const std::string& id) const = 0;
};

} // namespace velkaro

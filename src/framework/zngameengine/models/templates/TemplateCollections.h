#pragma once

#include "platform/core/Object.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace velkaro {

/// A table that can be searched with any kind of text.
template <class T> using ByKey = std::map<std::string, T, std::less<>>;

template <class T> using TemplateMap = ByKey<Ref<T>>;
template <class T> using TemplateList = std::vector<Ref<T>>;

/// What a table holds under a key, else an empty `Ref`, 0 or the like.
template <class Map, class Key> typename Map::mapped_type valueOrDefault(const Map& table, const Key& key) {
    const auto found = table.find(key);
    return found == table.end() ? typename Map::mapped_type() : found->second;
}

/// The first object of a list whose `field` equals `wanted`, or none.
template <class T, class Field, class Wanted>
Ref<T> firstWith(const std::vector<Ref<T>>& list, Field field, const Wanted& wanted) {
    for (const Ref<T>& entry : list)
        if (std::invoke(field, *entry) == wanted)
            return entry;
    return nullptr;
}

} // namespace velkaro

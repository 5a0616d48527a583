#pragma once

#include "platform/core/Json.h"
#include "platform/core/Numbers.h"

#include <vector>

namespace velkaro {

/// Tables: any map, or a `Json` object where the values are plain data.
struct DictionaryUtils {
    DictionaryUtils() = delete;

    /// In the table's own order.
    template <class Map> static auto getKeys(const Map& dictionary) {
        std::vector<typename Map::key_type> keys;
        for (const auto& [key, value] : dictionary)
            keys.push_back(key);
        return keys;
    }
    static std::vector<std::string> getKeys(const Json& dictionary);

    template <class Map> static int getLength(const Map& dictionary) { return countOf(dictionary); }
    /// 0 for anything but an object.
    static int getLength(const Json& dictionary);

    /// Nested tables are copied, and the objects that they refer to are shared.
    template <class Map> static Map clone(const Map& dictionary) { return dictionary; }

    /// A deep copy in which every null has become an empty table.
    static Json dictionaryFromObject(const Json& object);
    /// The way back, by the same rule.
    static Json objectFromDictionary(const Json& dictionary);
};

} // namespace velkaro

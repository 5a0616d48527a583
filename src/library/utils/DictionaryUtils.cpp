/*
 * Reads the keys and size of JSON tables and copies JSON data with its nulls replaced by empty
 * tables. Both conversions use the same copy, so a null replaced once does not come back.
 */
#include "library/utils/DictionaryUtils.h"

#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

// Works in place through objects and arrays alike: {"a": null, "b": [1, null]} becomes {"a": {},
// "b": [1, {}]}.
void replaceNulls(Json& value) {
    if (value.is_null())
        value = Json::object();
    else if (value.is_structured())
        for (Json& inner : value)
            replaceNulls(inner);
}

} // namespace

std::vector<std::string> DictionaryUtils::getKeys(const Json& dictionary) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : json::members(dictionary))
        keys.push_back(key);
    return keys;
}

int DictionaryUtils::getLength(const Json& dictionary) {
    return dictionary.is_object() ? countOf(dictionary) : 0;
}

Json DictionaryUtils::dictionaryFromObject(const Json& object) {
    Json dictionary = object;
    replaceNulls(dictionary);
    return dictionary;
}

Json DictionaryUtils::objectFromDictionary(const Json& dictionary) {
    return dictionaryFromObject(dictionary);
}

} // namespace velkaro

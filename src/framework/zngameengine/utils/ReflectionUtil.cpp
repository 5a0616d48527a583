/*
 * Turns a field table into JSON and back, matching by field name. Reading recurses through nested
 * tables; writing goes through fill, which finds the field for a key, and assign, which decides by
 * the kind of value and may call fill again for a nested object. The mapping and the exceptions
 * have to be set before either direction is run.
 */
#include "framework/zngameengine/utils/ReflectionUtil.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

// Raises the first letter of the pieces after the first: "max_hero_level" gives "maxHeroLevel",
// and "maxLevel", having no underscore, stays as it is.
std::string toCamelCase(const std::string& key) {
    const auto pieces = text::split(key, "_");
    std::string name;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        name += i == 0 ? pieces[i] : text::upperCased(text::cut(pieces[i], 0, 1)) + text::cut(pieces[i], 1);
    return name;
}

} // namespace

Json ReflectionUtil::getObjectFromEntity(const Entity& entity) const {
    return read(entity.fields);
}

void ReflectionUtil::initEntityByReflection(const Entity& entity, const Json& data, bool deepInitialization) const {
    if (entity.fields)
        fill(*entity.fields, data, deepInitialization);
}

bool ReflectionUtil::isExcepted(const std::string& name) const {
    return std::ranges::find(_exceptsKeysField, name) != _exceptsKeysField.end();
}

Json ReflectionUtil::read(const std::optional<Fields>& fields) const {
    if (!fields)
        return nullptr;
    Json object = Json::object();
    for (const Field& field : *fields)
        if (field.isReadable() && !isExcepted(field.name()))
            object[field.name()] = field.isNested() ? read(field.nested()) : field.read();
    return object;
}

void ReflectionUtil::fill(const Fields& fields, const Json& data, bool deep) const {
    for (const auto& [key, value] : json::members(data)) {
        if (isExcepted(key) || value.is_array())
            continue;
        const auto mapped = _mapping.find(key);
        // A mapped name is converted too, so a mapping may point to snake case.
        const auto name = toCamelCase(mapped == _mapping.end() ? key : mapped->second);
        const auto field = std::ranges::find(fields, name, &Field::name);
        if (field == fields.end())
            continue;
        // Caught for each key, so one value that does not fit leaves the remaining keys to be
        // written.
        try {
            assign(*field, value, deep);
        } catch (const std::exception& error) {
            log::debug("ReflectionUtil.initEntityByReflection {}", error.what());
        }
    }
}

void ReflectionUtil::assign(const Field& field, const Json& value, bool deep) const {
    if (!value.is_object() && !value.is_null())
        field.write(value);
    else if (deep && field.isNested())
        fill(field.renewNested(), value, false);
    else if (deep)
        field.writeDefault();
}

} // namespace velkaro

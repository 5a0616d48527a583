/*
 * Reads the parameters of an effect from the JSON of the request as typed values, without changing
 * it.
 */
#include "framework/zngameengine/models/effect/ZNGEEffectRequest.h"

#include "framework/zngameengine/models/adapters/FileValues.h"
#include "platform/core/Text.h"

namespace velkaro {

bool ZNGEEffectRequest::getParamBoolean(std::string_view name) const {
    // Only this spelling counts as false: "False", "0" and an empty text all give true.
    return text::trimmed(field::text(*params, name)) != "false";
}

int ZNGEEffectRequest::getParamInt(std::string_view name) const {
    return field::parsedInteger(*params, name);
}

double ZNGEEffectRequest::getParamFloat(std::string_view name) const {
    return field::parsedReal(*params, name);
}

std::optional<std::string> ZNGEEffectRequest::getParam(std::string_view name) const {
    if (!field::isGiven(*params, name))
        return std::nullopt;
    // A list becomes one text, so ["a", "b"] is returned as "a,b".
    const bool isList = json::isArray(json::member(*params, name));
    return isList ? text::join(field::texts(*params, name), ",") : field::text(*params, name);
}

} // namespace velkaro

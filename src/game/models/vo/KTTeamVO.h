/*
 * Reads a team's name and badge from JSON, leaving empty whatever has no text.
 */
#pragma once

#include "platform/core/Json.h"

namespace velkaro {

struct KTTeamVO {
    explicit KTTeamVO(const Json& data = json::null())
        : name(json::text(data, "name").value_or("")), badge(json::text(data, "badge").value_or("")) {}

    std::string name;
    std::string badge;
};

} // namespace velkaro

#pragma once

#include "framework/zngameengine/models/templates/ZNGEHeroTemplate.h"

namespace velkaro {

class KTHeroTemplate : public ZNGEHeroTemplate {
public:
    /// The field position: one of the `KTConstants::DEMARCATION_` codes.
    std::string lineup;
    std::string teamId;
    std::string dateBirth;
};

/// A field position.
class KTLineupTemplate : public Object {
public:
    std::string id;
    std::string name;
    std::string abbreviated;
};

class KTTeamTemplate : public Object {
public:
    std::string id;
    std::string shortName;
    std::string abbreviated;
    std::string name;
};

} // namespace velkaro

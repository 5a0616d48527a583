/*
 * Holds a gem's id and name and lists both as named fields.
 */
#pragma once

#include "platform/core/Fields.h"

namespace velkaro {

class ZNGEGemTemplate : public Object {
public:
    std::string id;
    std::string name;

    Fields fields() { return {{"id", id}, {"name", name}}; }
};

} // namespace velkaro

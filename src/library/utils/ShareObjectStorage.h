#pragma once

#include "platform/core/Json.h"

namespace velkaro {

/// One value in a named record, kept across runs. It holds only the name, so make one wherever the value is needed.
class ShareObjectStorage {
public:
    static constexpr const char* SHARE_OBJECT_KEY = "object";

    explicit ShareObjectStorage(std::string key) : _key(std::move(key)) {}

    /// A copy of the value; null when there is none.
    Json getObject() const;
    /// On the device when it returns. A refused write is logged, keeps the earlier value and gives false.
    bool updateObject(const Json& value);
    void clear();
    /// Keeps a value that cannot be used beside the other damaged records, and empties this one.
    void setAside(std::string_view reason);

private:
    std::string _key;
};

} // namespace velkaro

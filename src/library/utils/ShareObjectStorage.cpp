/*
 * Reads and writes one value through the runtime's records, under the name given at construction.
 * The value is wrapped on writing and unwrapped on reading, so 5 is stored as {"object": 5} and
 * the record is an object whatever the value's type.
 */
#include "library/utils/ShareObjectStorage.h"

#include "platform/runtime/Runtime.h"
#include "platform/storage/Records.h"

#include <nlohmann/json.hpp>

namespace velkaro {

Json ShareObjectStorage::getObject() const {
    return json::member(runtime().records().read(_key), SHARE_OBJECT_KEY);
}

bool ShareObjectStorage::updateObject(const Json& value) {
    return runtime().records().write(_key, Json::object({{SHARE_OBJECT_KEY, value}}));
}

void ShareObjectStorage::clear() {
    runtime().records().remove(_key);
}

void ShareObjectStorage::setAside(std::string_view reason) {
    runtime().records().setAside(_key, reason);
}

} // namespace velkaro

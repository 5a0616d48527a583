/*
 * Supplies the parts of `Value` that are not templates, and a lookup that answers with an empty
 * value for a missing key.
 */
#include "platform/core/Value.h"

#include "platform/core/Numbers.h"
#include "platform/core/TypeName.h"

#include <stdexcept>

namespace velkaro {

void detail::throwWrongValue(const std::type_info& held, const std::type_info& wanted) {
    throw std::logic_error("A value holding " + typeName(held) + " was read as " + typeName(wanted));
}

void Value::hold(Object* object) {
    // A null pointer leaves the value none, not an empty `Ref`.
    if (object)
        _held = Ref<Object>(object);
}

long long Value::whole(double number) {
    return toInt64(number);
}

const Value& valueAt(const ValueMap& values, std::string_view key) {
    // Shared by all misses, so the returned reference stays valid.
    static const Value none;
    const auto found = values.find(key);
    return found == values.end() ? none : found->second;
}

} // namespace velkaro

/*
 * Looks up an object's runtime class, its base and its printable name, all starting from getClass.
 */
#include "library/utils/ClassUtils.h"

#include "platform/core/Object.h"
#include "platform/core/TypeName.h"

namespace velkaro {

// Null is handled first because typeid of a dereferenced null pointer throws.
const std::type_info& ClassUtils::getClass(const Object* object) {
    return object ? typeid(*object) : typeid(Object);
}

const std::type_info* ClassUtils::getSuperClass(const Object* object) {
    return baseType(getClass(object));
}

std::string ClassUtils::getClassString(const Object* object) {
    return "[class " + typeName(getClass(object)) + "]";
}

} // namespace velkaro

#pragma once

#include <string>
#include <typeinfo>

namespace velkaro {

class Object;

struct ClassUtils {
    ClassUtils() = delete;

    /// `Object` itself for null.
    static const std::type_info& getClass(const Object* object);
    /// The first base of the object's class; null for `Object`, which has none.
    static const std::type_info* getSuperClass(const Object* object);
    /// "[class Timekeeper]"
    static std::string getClassString(const Object* object);
};

} // namespace velkaro

#include "library/utils/ClassUtils.h"

#include "platform/core/Object.h"
#include "platform/core/TypeName.h"

#include <cxxabi.h>

namespace velkaro {

const std::type_info& ClassUtils::getClass(const Object* object) {
    return object ? typeid(*object) : typeid(Object);
}

const std::type_info* ClassUtils::getSuperClass(const Object* object) {
    // The language keeps a class's bases to itself, but the ABI lists them.
    const std::type_info* type = &getClass(object);
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(type))
        return single->__base_type;
    if (const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(type))
        return multiple->__base_info[0].__base_type;
    return nullptr;
}

std::string ClassUtils::getClassString(const Object* object) {
    return "[class " + typeName(getClass(object)) + "]";
}

} // namespace velkaro

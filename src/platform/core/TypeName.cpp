/*
 * Reads class names and first bases from the run-time type information of the Itanium C++ ABI.
 */
#include "platform/core/TypeName.h"

#include "platform/core/Text.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace velkaro {

std::string typeName(const std::type_info& type) {
    // The demangler allocates with `malloc`, hence `free`. It returns null on failure, and the
    // mangled name then stands in.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    // Qualifiers go from template arguments too: "velkaro::Ref<velkaro::Object>" becomes
    // "Ref<Object>".
    return text::replaceAll(text::replaceAll(name ? name.get() : type.name(), "velkaro::", ""),
                            "(anonymous namespace)::", "");
}

const std::type_info* baseType(const std::type_info& type) {
    // The language keeps a class's bases to itself, but the ABI lists them.
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type))
        return single->__base_type;
    if (const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type))
        return multiple->__base_info[0].__base_type;
    return nullptr;
}

} // namespace velkaro

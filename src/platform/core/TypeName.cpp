#include "platform/core/TypeName.h"

#include "platform/core/Text.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace velkaro {

std::string typeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return text::replaceAll(text::replaceAll(name ? name.get() : type.name(), "velkaro::", ""),
                            "(anonymous namespace)::", "");
}

} // namespace velkaro

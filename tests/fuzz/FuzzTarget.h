#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velkaro {

/// Something that takes input from outside. Whatever it is given, it must return: an exception that escapes `run` is a
/// fault, like a crash.
class FuzzTarget {
public:
    /// Throws for an unknown name.
    static std::unique_ptr<FuzzTarget> named(std::string_view name);

    virtual ~FuzzTarget() = default;

    /// Well-formed inputs to start from.
    virtual std::vector<std::string> seeds() = 0;
    virtual void run(std::string_view input) = 0;
};

} // namespace velkaro

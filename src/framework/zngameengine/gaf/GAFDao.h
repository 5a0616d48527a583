#pragma once

#include <optional>
#include <string>

namespace velkaro {

/// Names an animation that a screen needs.
struct GAFDao {
    static constexpr const char* POWERS_GAF_ANIM = "_power_anim";

    /// The name of its zip, without ".zip".
    std::string assetName() const { return id + suffix; }

    std::string id;
    std::string suffix{};
    /// Its unpacked folder, if it has one.
    std::optional<std::string> file{};
    /// Whether that folder lies in the expansion file.
    bool inExtFile = false;
};

} // namespace velkaro

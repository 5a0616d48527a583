#pragma once

#include "platform/core/Json.h"

#include <filesystem>
#include <string_view>

namespace velkaro {

/// The named records kept across runs. Each holds a JSON object, and is readable by its owner only.
class Records {
public:
    explicit Records(std::filesystem::path folder);

    /// An empty object when there is no such record. A damaged one is set aside, logged and read as empty.
    Json read(std::string_view name) const;
    /// Synchronous, atomic and durable. A refused write is logged, keeps the old record and gives false.
    bool write(std::string_view name, const Json& data);
    /// Writes the record with one member replaced.
    bool writeMember(std::string_view name, std::string_view key, const Json& value);
    void remove(std::string_view name);
    /// Keeps a damaged record beside the others, as `<record>.damaged` or, when that is taken, `<record>.damaged.2` and
    /// on, where no read finds it, and logs why.
    void setAside(std::string_view name, std::string_view reason) const;

    std::filesystem::path pathOf(std::string_view name) const;
    /// A digest of the machine, the user and the folder that keep these records. A copy of the folder, on this machine
    /// or another, does not share it; the folder moved within its disk keeps it.
    std::string placeMark() const;

private:
    std::filesystem::path _folder;
};

} // namespace velkaro

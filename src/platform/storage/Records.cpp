#include "platform/storage/Records.h"

#include "platform/core/Crypto.h"
#include "platform/core/Disk.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/net/Http.h"

#include <array>
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

namespace velkaro {

Records::Records(std::filesystem::path folder) : _folder(std::move(folder)) {}

std::string Records::placeMark() const {
    constexpr std::size_t MARK_LENGTH = 32;
    std::string machine;
    for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"})
        if (const auto id = disk::read(file); id && machine.empty())
            machine = text::trimmed(*id);
    if (machine.empty()) {
        std::array<char, 256> host{};
        ::gethostname(host.data(), host.size() - 1);
        machine = host.data();
    }
    // A copy is a folder of its own, with another number on its disk.
    struct stat folder {};
    ::stat(_folder.c_str(), &folder);
    return crypto::sha256Hex(fmt::format("{}\n{}\n{}:{}", machine, ::getuid(), folder.st_dev, folder.st_ino))
        .substr(0, MARK_LENGTH);
}

Json Records::read(std::string_view name) const {
    const auto path = pathOf(name);
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return Json::object();
    // Every record is written by this program, which never names a key twice.
    if (auto data = json::parse(disk::read(path).value_or(""), json::Keys::Unique); data && data->is_object())
        return std::move(*data);
    setAside(name, "is damaged");
    return Json::object();
}

bool Records::write(std::string_view name, const Json& data) {
    if (!data.is_object())
        throw std::logic_error(fmt::format("The record {} must hold an object", name));
    return disk::write(pathOf(name), json::write(data));
}

bool Records::writeMember(std::string_view name, std::string_view key, const Json& value) {
    Json data = read(name);
    data[std::string(key)] = value;
    return write(name, data);
}

void Records::remove(std::string_view name) {
    std::error_code error;
    std::filesystem::remove(pathOf(name), error);
}

void Records::setAside(std::string_view name, std::string_view reason) const {
    const auto path = pathOf(name);
    const auto aside = disk::asideName(path);
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    log::error("The record {} {} and was set aside as {}", name, reason, aside.string());
}

std::filesystem::path Records::pathOf(std::string_view name) const {
    return _folder / (percentEncoded(name) + ".record");
}

} // namespace velkaro

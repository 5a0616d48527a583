#include "platform/storage/Records.h"

#include "platform/core/Disk.h"
#include "platform/core/Log.h"
#include "platform/net/Http.h"

#include <nlohmann/json.hpp>

namespace velkaro {

Records::Records(std::filesystem::path folder) : _folder(std::move(folder)) {}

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

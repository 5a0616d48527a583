#include "library/nubrix/auth/SessionStorage.h"

#include "platform/core/Crypto.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/Records.h"

#include <filesystem>
#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

/// What one record tells of the session.
struct Stored {
    enum class State { Absent, LoggedOut, Token, Unreadable } state = State::Absent;
    std::string token;
};

Stored readRecord(const std::string& name) {
    Records& records = runtime().records();
    std::error_code error;
    const bool existed = std::filesystem::exists(records.pathOf(name), error);
    // A record that cannot be parsed is set aside here, and reads as empty.
    const Json record = records.read(name);
    if (!json::has(record, SessionStorage::ACCESS_TOKEN))
        return {existed ? Stored::State::Unreadable : Stored::State::Absent};
    const Json& token = json::member(record, SessionStorage::ACCESS_TOKEN);
    if (token.is_null())
        return {Stored::State::LoggedOut};
    const auto text = json::text(token);
    // Records written before the digest was kept have none.
    const bool isConfirmed = text && (!json::has(record, SessionStorage::DIGEST) ||
                                      json::text(record, SessionStorage::DIGEST) == crypto::sha256Hex(*text));
    if (!isConfirmed) {
        records.setAside(name, "holds no token that its digest confirms");
        return {Stored::State::Unreadable};
    }
    return {Stored::State::Token, *text};
}

} // namespace

SessionStorage::SessionStorage(std::string name) : _name(std::move(name)) {
    using enum Stored::State;
    const Stored first = readRecord(_name);
    const Stored second = readRecord(_name + SECOND_COPY);
    const bool firstDecides = first.state == Token || first.state == LoggedOut;
    const Stored& used = firstDecides ? first : second;
    if (used.state == Token)
        _accessToken = used.token;
    _isLost = !_accessToken && used.state != LoggedOut && (first.state == Unreadable || second.state == Unreadable);

    // The record that decided makes the other whole again.
    if (used.state != Token && used.state != LoggedOut)
        return;
    if (!firstDecides) {
        log::warning("The session was taken from its second copy");
        write(_name);
    } else if (second.state != first.state || second.token != first.token) {
        write(_name + SECOND_COPY);
    }
}

void SessionStorage::setAccessToken(std::optional<std::string> token) {
    _accessToken = std::move(token);
    _isLost = false;
    write(_name);
    write(_name + SECOND_COPY);
}

void SessionStorage::write(const std::string& name) const {
    const Json record = _accessToken ? Json{{ACCESS_TOKEN, *_accessToken}, {DIGEST, crypto::sha256Hex(*_accessToken)}}
                                     : Json{{ACCESS_TOKEN, nullptr}};
    runtime().records().write(name, record);
}

void SessionStorage::clear() {
    _accessToken.reset();
    runtime().records().remove(_name);
    runtime().records().remove(_name + SECOND_COPY);
}

} // namespace velkaro

/*
 * Runs a backend server inside the test's process and lets the test delay, break and inspect its
 * requests. The server passes requests to `intercept`, which records them on arrival, keeps them
 * waiting while a held pattern matches, and may then answer with a planted fault. The test shares
 * those lists with the server under one mutex. A restart builds a new server from the same
 * options, while faults and recorded requests live on in this object.
 */
#include "support/TestBackend.h"

#include "backend/Database.h"
#include "backend/Savegame.h"
#include "platform/core/Disk.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace velkaro {

namespace {

bool isFile(const std::string& request) {
    return request.starts_with('/');
}

bool matches(const std::string& pattern, const std::string& request) {
    return pattern == request || (pattern == TestBackend::ANY_CALL && !isFile(request));
}

backend::HttpReply replyOf(const TestBackend::Fault& fault) {
    // With a code the failure travels inside a reply of status 200; without one only the status
    // tells of it.
    if (fault.code.empty())
        return {fault.status, ""};
    return {200, json::write({{"error", {{"code", fault.code}, {"desc", "Failed on purpose"}}}})};
}

} // namespace

TestBackend::TestBackend(backend::ServerOptions options) : _options(std::move(options)) {
    if (_options.contentFolder.empty())
        _options.contentFolder = contentFolder() / "host";
    if (_options.dataFolder.empty())
        _options.dataFolder = _folder.path();
    if (_options.signingKey.empty())
        _options.signingKey = SIGNING_KEY;
    if (!_options.clock)
        _options.clock = [this] { return _clock.utc(); };
    _options.seed = _options.seed.value_or(1);
    _options.interceptor = std::bind_front(&TestBackend::intercept, this);
    restart();
}

TestBackend::~TestBackend() {
    stop();
}

void TestBackend::stop() {
    // Held requests go first, so that none is left waiting in `intercept` while the server is
    // destroyed. This also drops the holds, so they do not outlive a restart.
    release();
    _server.reset();
}

void TestBackend::restart() {
    stop();
    _server.emplace(_options);
    // Kept so that the next start asks for the port that this one got, and URLs handed out earlier
    // still lead here.
    _options.port = _server->port();
    _url = _server->baseUrl();
}

void TestBackend::publish(const std::string& file, const std::string& bytes) {
    const auto ownContent = _folder.path() / "content";
    // Only the first change copies the content. From then on the options name the copy, so later
    // changes add up in it.
    if (_options.contentFolder != ownContent)
        std::filesystem::copy(std::exchange(_options.contentFolder, ownContent), ownContent,
                              std::filesystem::copy_options::recursive);
    if (!disk::write(ownContent / file, bytes, disk::Durability::Cached))
        throw std::runtime_error("Cannot publish " + file);
    restart();
}

void TestBackend::editContent(const std::string& file, const std::function<void(Json&)>& edit) {
    Json document = Json::parse(disk::read(_options.contentFolder / file).value());
    edit(document);
    publish(file, json::write(document));
}

void TestBackend::fail(const std::string& request, const Fault& fault) {
    const std::scoped_lock lock(_mutex);
    _faults.emplace_back(request, fault);
}

void TestBackend::fail(const std::string& request) {
    fail(request, {});
}

void TestBackend::hold(const std::string& request) {
    const std::scoped_lock lock(_mutex);
    _held.insert(request);
}

void TestBackend::release() {
    const std::scoped_lock lock(_mutex);
    _held.clear();
    _released.notify_all();
}

void TestBackend::heal() {
    const std::scoped_lock lock(_mutex);
    _faults.clear();
}

std::vector<std::string> TestBackend::requests() const {
    const std::scoped_lock lock(_mutex);
    return _requests;
}

std::vector<std::string> TestBackend::calls() const {
    std::vector<std::string> names = requests();
    std::erase_if(names, isFile);
    return names;
}

int TestBackend::count(const std::string& request) const {
    return static_cast<int>(std::ranges::count_if(requests(), std::bind_front(matches, request)));
}

void TestBackend::forgetRequests() {
    const std::scoped_lock lock(_mutex);
    _requests.clear();
}

Json TestBackend::savegame(int user) const {
    backend::Database database(dataFolder());
    return backend::Savegame::load(database, user).value().document();
}

void TestBackend::editSavegame(const std::function<void(Json&)>& edit, int user) const {
    backend::Database database(dataFolder());
    // Spans the load and the store: if `edit` throws, leaving the scope rolls back and the stored
    // document stays as it was.
    SQLite::Transaction transaction = database.transaction();
    backend::Savegame savegame = backend::Savegame::load(database, user).value();
    edit(savegame.edit());
    savegame.store(database);
    transaction.commit();
}

std::optional<backend::HttpReply> TestBackend::intercept(const std::string& request, backend::RequestStage stage) {
    std::unique_lock lock(_mutex);
    if (stage == backend::RequestStage::Arrived) {
        _requests.push_back(request);
        // The wait gives up the mutex, so the test can still call `release` or `fail`, and sees
        // the held request among `requests`.
        _released.wait(lock, [&] {
            return std::ranges::none_of(_held, [&](const std::string& pattern) { return matches(pattern, request); });
        });
    }
    for (auto& [pattern, fault] : _faults) {
        // `skip` is tested last, so only requests that fit the pattern and the stage use it up.
        // With `skip` 1 and `times` 2, the first passes, the second and third fail, and the fourth
        // passes because `times` is 0. `ALWAYS` counts down from -1, away from 0.
        if (!matches(pattern, request) || fault.stage != stage || fault.times == 0 || fault.skip-- > 0)
            continue;
        --fault.times;
        return replyOf(fault);
    }
    return std::nullopt;
}

} // namespace velkaro
